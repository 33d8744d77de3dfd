-- Receivables: customers, sales representatives, collection kinds, outgoing invoices and their receivable titles,
-- with the remarks that link a title to further invoices. The demo invoice 1234 has three titles: one below its
-- collection kind's minimum amount, one linked to ten earlier invoices. The cooperative's code is set, so the
-- cooperative's and Banco Real's forms print the invoice list.

UPDATE darvo.config_darvo SET codigo_cooperativa = 1501;

CREATE TABLE darvo_fin.cliente (
  codigo_cliente                 NUMBER(10) PRIMARY KEY,
  razao_social                   VARCHAR2(60) NOT NULL,
  tipo_pessoa                    CHAR(1) NOT NULL,
  cgc                            VARCHAR2(20),
  inscricao_estadual             VARCHAR2(20),
  endereco                       VARCHAR2(60),
  numero                         VARCHAR2(10),
  bairro                         VARCHAR2(40),
  cidade                         VARCHAR2(40),
  uf                             CHAR(2),
  cep                            VARCHAR2(10),
  codigo_conta_contabil          VARCHAR2(20)
);

CREATE TABLE darvo_fin.representante (
  codigo_representante           NUMBER(10) PRIMARY KEY,
  nome                           VARCHAR2(60) NOT NULL
);

-- How a title is collected; boletos below the minimum amount carry an extra fee.
CREATE TABLE darvo_fin.especie_cobranca (
  codigo_especie_cobranca        NUMBER(10) PRIMARY KEY,
  descricao_especie_cobranca     VARCHAR2(40) NOT NULL,
  valor_minimo_boleto            NUMBER(15,2),
  taxa_adicional                 NUMBER(15,2),
  observacao                     VARCHAR2(80)
);

CREATE TABLE darvo_mat.nota_saida (
  sequencial_nota_saida          NUMBER(10) PRIMARY KEY,
  codigo_empresa                 NUMBER(10) NOT NULL,
  nota_saida                     NUMBER(10) NOT NULL,
  serie                          VARCHAR2(3),
  codigo_cliente                 NUMBER(10) NOT NULL,
  data_emissao                   DATE NOT NULL,
  data_saida                     DATE,
  valor_total                    NUMBER(15,2) NOT NULL
);

-- taxa_mora: interest per day of delay as a fraction of the amount (0.0033 is 0.33 % a day).
-- numero_titulo_banco and situacao ('I' printed) are written when the boleto is printed.
CREATE TABLE darvo_fin.titulo_receber (
  sequencial_titulo_receber      NUMBER(10) PRIMARY KEY,
  codigo_empresa                 NUMBER(10) NOT NULL,
  numero_titulo                  VARCHAR2(40) NOT NULL,
  codigo_cliente                 NUMBER(10) NOT NULL,
  codigo_representante           NUMBER(10),
  codigo_banco                   NUMBER(3),
  codigo_especie_cobranca        NUMBER(10),
  data_emissao                   DATE NOT NULL,
  data_vencimento                DATE NOT NULL,
  data_vencimento_original       DATE,
  valor                          NUMBER(15,2) NOT NULL,
  desconto                       NUMBER(15,2),
  data_desconto                  DATE,
  abatimento                     NUMBER(15,2),
  taxa_mora                      NUMBER(9,6),
  numero_titulo_banco            VARCHAR2(20),
  situacao                       CHAR(1),
  situacao_duplicata             CHAR(1),
  data_baixa                     DATE
);

-- Which invoice (and which point-of-sale sale) a title belongs to.
CREATE TABLE darvo_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber      NUMBER(10) NOT NULL,
  sequencial_nota_saida          NUMBER(10),
  sequencial_venda_pdv           NUMBER(10)
);

CREATE TABLE darvo_fin.titulo_receber_observacao (
  id_titulo_receber_observacao   NUMBER(10) PRIMARY KEY,
  sequencial_titulo_receber      NUMBER(10) NOT NULL,
  observacao1                    VARCHAR2(80),
  observacao2                    VARCHAR2(80),
  observacao3                    VARCHAR2(80),
  observacao4                    NUMBER(15,2)
);

INSERT INTO darvo_fin.representante VALUES (12, 'Ana Ribeiro Representações');
INSERT INTO darvo_fin.especie_cobranca VALUES (3, 'DUPLICATA MERCANTIL', 50.00, 2.50,
  'Boletos abaixo de R$ 50,00 pagam taxa de R$ 2,50');
INSERT INTO darvo_fin.cliente VALUES (345, 'Cooperativa Agrícola Vale do Tibagi', 'J', '12.345.678/0001-95',
  '9012345678', 'Rua Coronel Dulcídio', '1450', 'Jardim Carvalho', 'Ponta Grossa', 'PR', '84015-350', '1.1.2.01.0345');

INSERT INTO darvo_mat.nota_saida VALUES (5001, 1, 1234, '1', 345, TO_DATE('03/03/2025','DD/MM/YYYY'),
  TO_DATE('03/03/2025','DD/MM/YYYY'), 3264.50);

INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, taxa_mora, situacao, situacao_duplicata)
VALUES (7001, 1, '1234/1', 345, 12, 237, 3, TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('02/04/2025','DD/MM/YYYY'),
  TO_DATE('02/04/2025','DD/MM/YYYY'), 1234.50, 24.69, TO_DATE('28/03/2025','DD/MM/YYYY'), 0.0033, 'A', 'G');
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, taxa_mora, situacao, situacao_duplicata)
VALUES (7002, 1, '1234/2', 345, 12, 237, 3, TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('02/05/2025','DD/MM/YYYY'),
  TO_DATE('02/05/2025','DD/MM/YYYY'), 30.00, 0.0033, 'A', 'G');
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, taxa_mora, situacao, situacao_duplicata)
VALUES (7003, 1, '1234/3', 345, 12, 237, 3, TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('02/06/2025','DD/MM/YYYY'),
  TO_DATE('02/06/2025','DD/MM/YYYY'), 2000.00, 0.0033, 'A', 'G');

INSERT INTO darvo_fin.relacionamento_titulo_receber VALUES (7001, 5001, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber VALUES (7002, 5001, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber VALUES (7003, 5001, NULL);

-- The third title also collects ten earlier invoices of the same customer.
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9001, 7003, 'NF', '001101', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9002, 7003, 'NF', '001102', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9003, 7003, 'NF', '001103', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9004, 7003, 'NF', '001104', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9005, 7003, 'NF', '001105', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9006, 7003, 'NF', '001106', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9007, 7003, 'NF', '001107', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9008, 7003, 'NF', '001108', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9009, 7003, 'NF', '001109', 'Ref. entregas', 150.00);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9010, 7003, 'NF', '001110', 'Ref. entregas', 150.00);
