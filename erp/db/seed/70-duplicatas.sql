-- Duplicatas and the customer boleto: billing addresses of customers, the loads (romaneios) that invoices ship in,
-- point-of-sale sales of rural producers, collection instructions, sales orders with contractual discounts, and the
-- titles the two duplicata layouts and the Moraxim boleto print.
--
-- Corvamilha (invoices under key 0): invoice 2001 has the titles 8001 (244.445,54, whose words take exactly 100
-- characters) and 8002 (already printed, 'I'); invoice 2003 has no titles of its own but its load 61 is billed in
-- 8004 and 8005; invoice 2004's load 62 counts one title that is settled, so neither query finds anything.
-- Brunazelo (titles under key 2): invoice 2101 has 8101 (customer "J", a discount, a due date moved from its
-- original) and 8103 (a rebate and a discount, an 'A' instruction, and the invoice's order has a contractual
-- discount); invoice 2102 has 8102 (customer "F", issued and due the same day, a point-of-sale sale to a rural
-- property).
-- Moraxim: invoice 2201 with 8201 (1.000,00) and 8202 (1.502,50), both at 0.2 % a day.

ALTER TABLE darvo_fin.cliente ADD endereco_cobranca VARCHAR2(60);
ALTER TABLE darvo_fin.cliente ADD numero_cobranca VARCHAR2(10);
ALTER TABLE darvo_fin.cliente ADD bairro_cobranca VARCHAR2(40);
ALTER TABLE darvo_fin.cliente ADD cep_cobranca VARCHAR2(10);
ALTER TABLE darvo_fin.cliente ADD cidade_cobranca VARCHAR2(40);
ALTER TABLE darvo_fin.cliente ADD uf_cobranca CHAR(2);

-- The load an invoice ships in, and the order it bills.
ALTER TABLE darvo_mat.nota_saida ADD sequencial_romaneio NUMBER(10);
ALTER TABLE darvo_mat.nota_saida ADD sequencial_pedido NUMBER(10);
-- A title billed on a whole load rather than on one invoice.
ALTER TABLE darvo_fin.relacionamento_titulo_receber ADD sequencial_romaneio NUMBER(10);

CREATE TABLE darvo_coop.propriedade_rural (
  sequencial_propriedade_rural   NUMBER(10) PRIMARY KEY,
  inscricao_produtor             VARCHAR2(20),
  endereco                       VARCHAR2(60),
  cidade                         VARCHAR2(40),
  cep                            VARCHAR2(10),
  uf                             CHAR(2)
);

CREATE TABLE darvo_fin.venda_pdv (
  sequencial_venda_pdv           NUMBER(10) PRIMARY KEY,
  codigo_cliente                 NUMBER(10) NOT NULL,
  sequencial_propriedade_rural   NUMBER(10),
  data_venda                     DATE NOT NULL
);

-- Collection instructions; campo_modificacao 'A' changes the title's amount.
CREATE TABLE darvo_fin.instrucao_cobranca (
  codigo_instrucao_cobranca      NUMBER(10) PRIMARY KEY,
  descricao                      VARCHAR2(60) NOT NULL,
  campo_modificacao              CHAR(1)
);

CREATE TABLE darvo_fin.instrucao_titulo (
  sequencial_titulo_receber      NUMBER(10) NOT NULL,
  codigo_instrucao_cobranca      NUMBER(10) NOT NULL
);

CREATE TABLE darvo_ven.pedido (
  sequencial_pedido              NUMBER(10) PRIMARY KEY,
  codigo_cliente                 NUMBER(10) NOT NULL,
  data_pedido                    DATE NOT NULL
);

CREATE TABLE darvo_ven.item_pedido (
  sequencial_pedido              NUMBER(10) NOT NULL,
  item                           NUMBER(4) NOT NULL,
  descricao                      VARCHAR2(60),
  valor                          NUMBER(15,2),
  desconto_contratual            NUMBER(15,2)
);

INSERT INTO darvo_fin.representante VALUES (15, 'Paulo Mendes Representações Comerciais');
INSERT INTO darvo_fin.especie_cobranca VALUES (4, 'DUPLICATA MERCANTIL P/ INDICACAO', NULL, NULL, NULL);

INSERT INTO darvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
  bairro, cidade, uf, cep, endereco_cobranca, numero_cobranca, bairro_cobranca, cep_cobranca, cidade_cobranca,
  uf_cobranca)
VALUES (410, 'Casa Agropecuária Serra Verde Ltda', 'J', '04567812000174', '9087654321', 'Avenida das Araucárias',
  '2200', 'Centro', 'Guarapuava', 'PR', '85010-100', 'Rua XV de Novembro', '880', 'Batel', '80020-310',
  'Curitiba', 'PR');
INSERT INTO darvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
  bairro, cidade, uf, cep)
VALUES (420, 'José Antônio Pereira', 'F', '123.456.789-09', 'ISENTO', 'Estrada do Cerne', 'km 12', NULL,
  'Castro', 'PR', '84165-000');
INSERT INTO darvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
  bairro, cidade, uf, cep)
VALUES (430, 'Moraxim Distribuidora de Insumos Ltda', 'J', '87.654.321/0001-98', '1122334455', 'Rua Tibagi',
  '51', 'Vila Estrela', 'Ponta Grossa', 'PR', '84040-000');

INSERT INTO darvo_coop.propriedade_rural VALUES (31, 'PR-0417.55.201-3', 'Fazenda Capão Alto, Linha 4', 'Castro',
  '84196-000', 'PR');
INSERT INTO darvo_fin.venda_pdv VALUES (77, 420, 31, TO_DATE('14/03/2025','DD/MM/YYYY'));

INSERT INTO darvo_fin.instrucao_cobranca VALUES (1, 'CONCEDER ABATIMENTO', 'A');
INSERT INTO darvo_fin.instrucao_cobranca VALUES (2, 'PROTESTAR', 'P');
INSERT INTO darvo_ven.pedido VALUES (901, 410, TO_DATE('01/03/2025','DD/MM/YYYY'));
INSERT INTO darvo_ven.item_pedido VALUES (901, 1, 'Semente de soja 40 kg', 3200.00, 50.00);
INSERT INTO darvo_ven.item_pedido VALUES (901, 2, 'Inoculante 1 l', 400.00, 0);

INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (5201, 1, 2001, '1', 410, TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('06/03/2025','DD/MM/YYYY'),
  245445.54, NULL, NULL);
INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (5203, 1, 2003, '1', 410, TO_DATE('07/03/2025','DD/MM/YYYY'), TO_DATE('07/03/2025','DD/MM/YYYY'),
  980.00, 61, NULL);
INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (5204, 1, 2004, '1', 410, TO_DATE('08/03/2025','DD/MM/YYYY'), TO_DATE('08/03/2025','DD/MM/YYYY'),
  120.00, 62, NULL);
INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (5301, 1, 2101, '1', 410, TO_DATE('10/03/2025','DD/MM/YYYY'), TO_DATE('11/03/2025','DD/MM/YYYY'),
  4834.56, NULL, 901);
INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (5302, 1, 2102, '1', 420, TO_DATE('14/03/2025','DD/MM/YYYY'), NULL, 87.90, NULL, NULL);
INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (5401, 1, 2201, '1', 430, TO_DATE('17/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  2502.50, NULL, NULL);

INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8001, 1, '2001/1', 410, 15, 237, 4, TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('04/04/2025','DD/MM/YYYY'),
  TO_DATE('04/04/2025','DD/MM/YYYY'), 244445.54, NULL, NULL, NULL, NULL, 'A', 'G', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8002, 1, '2001/2', 410, 15, 237, 4, TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('04/05/2025','DD/MM/YYYY'),
  TO_DATE('04/05/2025','DD/MM/YYYY'), 1000.00, NULL, NULL, NULL, NULL, 'A', 'I', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8004, 1, 'R61/1', 410, 15, 237, 4, TO_DATE('07/03/2025','DD/MM/YYYY'), TO_DATE('06/04/2025','DD/MM/YYYY'),
  TO_DATE('06/04/2025','DD/MM/YYYY'), 490.00, NULL, NULL, NULL, NULL, 'A', 'G', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8005, 1, 'R61/2', 410, 15, 237, 4, TO_DATE('07/03/2025','DD/MM/YYYY'), TO_DATE('06/05/2025','DD/MM/YYYY'),
  TO_DATE('06/05/2025','DD/MM/YYYY'), 490.00, NULL, NULL, NULL, NULL, 'A', 'G', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8006, 1, 'R62/1', 410, 15, 237, 4, TO_DATE('08/03/2025','DD/MM/YYYY'), TO_DATE('07/04/2025','DD/MM/YYYY'),
  TO_DATE('07/04/2025','DD/MM/YYYY'), 120.00, NULL, NULL, NULL, NULL, 'A', 'G', TO_DATE('10/03/2025','DD/MM/YYYY'));

INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8101, 1, '2101/1', 410, 15, 237, 4, TO_DATE('10/03/2025','DD/MM/YYYY'), TO_DATE('15/04/2025','DD/MM/YYYY'),
  TO_DATE('09/04/2025','DD/MM/YYYY'), 1234.56, 12.35, TO_DATE('05/04/2025','DD/MM/YYYY'), NULL, NULL, 'A', 'G', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8102, 1, 'PDV77', 420, NULL, NULL, 4, TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 87.90, NULL, NULL, NULL, NULL, 'A', 'G', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8103, 1, '2101/2', 410, 15, 237, 4, TO_DATE('10/03/2025','DD/MM/YYYY'), TO_DATE('09/05/2025','DD/MM/YYYY'),
  TO_DATE('09/05/2025','DD/MM/YYYY'), 3600.00, 10.00, TO_DATE('05/04/2025','DD/MM/YYYY'), 50.00, NULL, 'A', 'G', NULL);

INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8201, 1, '2201/1', 430, 15, 237, 4, TO_DATE('17/03/2025','DD/MM/YYYY'), TO_DATE('16/04/2025','DD/MM/YYYY'),
  TO_DATE('16/04/2025','DD/MM/YYYY'), 1000.00, NULL, NULL, NULL, 0.002, 'A', 'G', NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (8202, 1, '2201/2', 430, 15, 237, 4, TO_DATE('17/03/2025','DD/MM/YYYY'), TO_DATE('16/05/2025','DD/MM/YYYY'),
  TO_DATE('16/05/2025','DD/MM/YYYY'), 1502.50, NULL, NULL, NULL, 0.002, 'A', 'G', NULL);

INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8001, 5201, NULL, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8002, 5201, NULL, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8004, NULL, NULL, 61);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8005, NULL, NULL, 61);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8006, NULL, NULL, 62);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8101, 5301, NULL, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8102, 5302, 77, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8103, 5301, NULL, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8201, 5401, NULL, NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_venda_pdv, sequencial_romaneio) VALUES (8202, 5401, NULL, NULL);

INSERT INTO darvo_fin.instrucao_titulo VALUES (8103, 1);
INSERT INTO darvo_fin.instrucao_titulo VALUES (8101, 2);

INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9301, 8101, 'NF', '002101', 'S25', 1234.56);
INSERT INTO darvo_fin.titulo_receber_observacao VALUES (9302, 8101, 'PD', '000901', 'ENT', 0);
