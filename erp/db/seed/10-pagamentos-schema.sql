-- Electronic payments: banks, agencies and accounts, suppliers, payable titles with their payment modality,
-- payment batches with their items and transfers, the account parameters of every bank layout, the remittance
-- error log, and the views the sending form reads. Shared by every remittance and return; each bank's demo data
-- comes in a later file of its own.
-- Numeric keys are INTEGER (NUMBER(38) to Oracle): the embedded engine then keeps each row under its key and finds
-- it in one search, where a NUMBER key costs a search of the key's index and another of the table.

-- What the bank files need of a company: its tax number and address.
ALTER TABLE darvo_fis.empresa ADD cnpj VARCHAR2(20);
ALTER TABLE darvo_fis.empresa ADD tipo_inscricao NUMBER(1);
ALTER TABLE darvo_fis.empresa ADD endereco VARCHAR2(60);
ALTER TABLE darvo_fis.empresa ADD bairro VARCHAR2(40);
ALTER TABLE darvo_fis.empresa ADD uf CHAR(2);
ALTER TABLE darvo_fis.empresa ADD cep VARCHAR2(10);
UPDATE darvo_fis.empresa SET cnpj = '56.565.656/0001-06', tipo_inscricao = 2, endereco = 'Rua XV de Novembro, 1200',
  bairro = 'Centro', uf = 'PR', cep = '80020-310' WHERE codigo_empresa = 1;
UPDATE darvo_fis.empresa SET cnpj = '34.343.434/0001-06', tipo_inscricao = 2, endereco = 'Rodovia do Café, km 4',
  bairro = 'Distrito Industrial', uf = 'PR', cep = '84043-000' WHERE codigo_empresa = 2;

CREATE TABLE darvo_fin.banco (
  codigo_banco                   INTEGER PRIMARY KEY,
  nome                           VARCHAR2(40) NOT NULL,
  codigo_ispb                    VARCHAR2(8),
  sequencial_conta_corrente      NUMBER,
  retorno_pagamento_eletronico   VARCHAR2(30)
);

CREATE TABLE darvo_fin.agencia (
  sequencial_agencia             INTEGER PRIMARY KEY,
  codigo_banco                   NUMBER(3) NOT NULL,
  codigo_agencia                 VARCHAR2(10) NOT NULL,
  digito_agencia                 VARCHAR2(2),
  nome                           VARCHAR2(40)
);

CREATE TABLE darvo_fin.conta_corrente (
  sequencial_conta_corrente      INTEGER PRIMARY KEY,
  sequencial_agencia             NUMBER NOT NULL,
  codigo_empresa                 NUMBER NOT NULL,
  numero_conta                   VARCHAR2(15) NOT NULL,
  digito_conta                   VARCHAR2(2),
  numero_conta_hsbc              VARCHAR2(15),
  digito_conta_hsbc              VARCHAR2(2),
  nome                           VARCHAR2(40),
  ativa                          CHAR(1) DEFAULT 'S' NOT NULL,
  codigo_indice                  VARCHAR2(10)
);

-- The electronic-payment parameters of an account: the layout its batches are written in, where the files go,
-- the agreement codes the banks gave the company, and the account's remittance counter.
CREATE TABLE darvo_fin.parametro_pagamento_eletronico (
  sequencial_conta_corrente      INTEGER PRIMARY KEY,
  leiaute_pagfor                 VARCHAR2(10) NOT NULL,
  diretorio_arquivo_remessa      VARCHAR2(250),
  diretorio_arquivo_retorno      VARCHAR2(250),
  identificacao_empresa          VARCHAR2(8),
  conta_complementar             VARCHAR2(7),
  codigo_convenio_pagamento      VARCHAR2(20),
  codigo_convenio_santander      VARCHAR2(20),
  versao_leiaute_arquivo_pagfor  VARCHAR2(3),
  densidade_gravacao_pagfor      VARCHAR2(5),
  sequencial_paga_eletronico     NUMBER
);

CREATE TABLE darvo_fin.modalidade_pagamento (
  codigo_modalidade              VARCHAR2(3) PRIMARY KEY,
  descricao                      VARCHAR2(60) NOT NULL
);

CREATE TABLE darvo_mat.fornecedor (
  codigo_fornecedor              INTEGER PRIMARY KEY,
  razao_social                   VARCHAR2(60) NOT NULL,
  nome_fantasia                  VARCHAR2(40),
  tipo_pessoa                    CHAR(1) NOT NULL,
  cgc                            VARCHAR2(20),
  inscricao_estadual             VARCHAR2(20),
  endereco                       VARCHAR2(60),
  numero                         VARCHAR2(10),
  bairro                         VARCHAR2(40),
  cidade                         VARCHAR2(40),
  uf                             CHAR(2),
  cep                            VARCHAR2(10),
  email                          VARCHAR2(60),
  fone                           VARCHAR2(20),
  codigo_conta_contabil          VARCHAR2(20)
);

CREATE TABLE darvo_fin.titulo_pagar (
  sequencial_titulo_pagar        INTEGER PRIMARY KEY,
  codigo_empresa                 NUMBER NOT NULL,
  codigo_fornecedor              NUMBER NOT NULL,
  numero_titulo                  VARCHAR2(40) NOT NULL,
  tipo_documento                 VARCHAR2(2),
  data_emissao                   DATE,
  data_vencimento                DATE NOT NULL,
  data_vencimento_original       DATE,
  valor                          NUMBER(15,2) NOT NULL,
  despesas                       NUMBER(15,2),
  multa                          NUMBER(15,2),
  mora_diaria                    NUMBER(15,2),
  abatimento                     NUMBER(15,2),
  desconto                       NUMBER(15,4),
  tipo_desconto                  CHAR(1),
  desconto_diario                NUMBER(15,2),
  data_desconto1                 DATE,
  data_baixa                     DATE,
  origem                         CHAR(1)
);

-- How a title is paid: the modality and everything a bank needs for it (account data, bank slip, tax guide,
-- PIX key, the beneficiary when someone other than the supplier receives).
CREATE TABLE darvo_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade     INTEGER PRIMARY KEY,
  sequencial_titulo_pagar        NUMBER NOT NULL,
  modalidade_pagamento           VARCHAR2(3) NOT NULL,
  finalidade_doc                 VARCHAR2(5),
  codigo_banco_fornecedor        NUMBER(3),
  codigo_agencia_fornecedor      VARCHAR2(10),
  digito_agencia_fornecedor      VARCHAR2(2),
  conta_corrente                 VARCHAR2(15),
  digito_conta_corrente          VARCHAR2(2),
  conta_corrente_hsbc            VARCHAR2(15),
  digito_conta_corrente_hsbc     VARCHAR2(2),
  tipo_conta                     VARCHAR2(1),
  tipo_conta_titulo_pagar        VARCHAR2(2),
  codigo_compensacao             VARCHAR2(3),
  comp_tipo_servico              VARCHAR2(3),
  carteira                       VARCHAR2(3),
  nosso_numero                   VARCHAR2(30),
  numero_titulo_banco            VARCHAR2(20),
  campo_livre                    VARCHAR2(25),
  digito_codigo_barra            VARCHAR2(1),
  codigo_indice                  VARCHAR2(1),
  moeda                          VARCHAR2(1),
  fator_vencimento               VARCHAR2(4),
  valor_documento                NUMBER(15,2),
  taxa_boleto                    NUMBER(15,2),
  codigo_barra_boleto            VARCHAR2(44),
  linha_digitavel_boleto         VARCHAR2(54),
  data_vencimento_boleto         DATE,
  data_pagamento_boleto          DATE,
  codigo_rastreamento            VARCHAR2(25),
  reconhecimento_divida          VARCHAR2(2),
  codigo_motivo_alegacao         VARCHAR2(4),
  hora_consulta_saldo            VARCHAR2(4),
  instrucao                      VARCHAR2(80),
  observacao_pagfor              VARCHAR2(80),
  indicativo_forma_pagamento     VARCHAR2(2),
  codigo_filial                  VARCHAR2(10),
  razao_social_favorecido        VARCHAR2(60),
  tipo_pessoa_favorecido         CHAR(1),
  cnpj_cpf_favorecido            VARCHAR2(20),
  tipo_pessoa_pagador            CHAR(1),
  cnpj_cpf_pagador               VARCHAR2(20),
  razao_social_pagador           VARCHAR2(60),
  tipo_pessoa_sacador            CHAR(1),
  cnpj_cpf_sacador               VARCHAR2(20),
  razao_social_sacador           VARCHAR2(60),
  tipo_chave                     VARCHAR2(2),
  chave_pix                      VARCHAR2(100),
  pix_qrcode                     VARCHAR2(500),
  informacao_pix                 VARCHAR2(100),
  codigo_ispb                    VARCHAR2(8),
  nome_contribuinte              VARCHAR2(60),
  codigo_receita_tributo         VARCHAR2(6),
  tipo_contribuinte              VARCHAR2(2),
  id_contribuinte                VARCHAR2(20),
  exercicio                      VARCHAR2(8),
  numero_referencia_tributo      VARCHAR2(20),
  valor_receita_bruta_acumulada  NUMBER(15,2),
  inscricao_estadual_tributo     VARCHAR2(20),
  codigo_divida_ativa            VARCHAR2(20),
  numero_parcela_notificacao     VARCHAR2(20),
  renavam                        VARCHAR2(11),
  novo_renavam                   VARCHAR2(11),
  unidade_federativa             CHAR(2),
  codigo_municipio               VARCHAR2(7),
  placa                          VARCHAR2(8),
  valor_outras_entidades         NUMBER(15,2),
  pagamento_fgts                 NUMBER(1),
  id_fgts                        VARCHAR2(20),
  numero_lacre_conect_social     VARCHAR2(20),
  digito_lacre_conect_social     VARCHAR2(2),
  codigo_parametro_pag_inss      VARCHAR2(10),
  valor_honorario                NUMBER(15,2)
);

-- A payment batch: "P" pending, "A" approved (ready to send), "E" sent.
CREATE TABLE darvo_fin.pagamento_eletronico (
  sequencial_pagamento           INTEGER PRIMARY KEY,
  numero_pagamento               NUMBER NOT NULL,
  codigo_empresa                 NUMBER NOT NULL,
  sequencial_conta_corrente      NUMBER NOT NULL,
  data_pagamento                 DATE NOT NULL,
  situacao                       CHAR(1) NOT NULL,
  nome_arquivo                   VARCHAR2(60),
  remessa_pix                    NUMBER(1) DEFAULT 0,
  observacao                     VARCHAR2(200)
);

-- A title in a batch, with the amounts fixed when the batch was approved.
CREATE TABLE darvo_fin.item_pagamento_eletronico (
  sequencial_item_pagamento      INTEGER PRIMARY KEY,
  sequencial_pagamento           NUMBER NOT NULL,
  sequencial_titulo_pagar        NUMBER NOT NULL,
  id_titulo_pagar_modalidade     NUMBER NOT NULL,
  valor_bruto                    NUMBER(15,2) NOT NULL,
  dias_atraso                    NUMBER,
  valor_mora                     NUMBER(15,2),
  retorno                        CHAR(1)
);

-- A transfer between the group's accounts in a batch.
CREATE TABLE darvo_fin.item_pagamento_transferencia (
  id_item_pagamento_transf       INTEGER PRIMARY KEY,
  sequencial_pagamento           NUMBER NOT NULL,
  codigo_empresa_destino         NUMBER NOT NULL,
  sequencial_conta_destino       NUMBER NOT NULL,
  valor                          NUMBER(15,2) NOT NULL,
  modalidade_pagamento           VARCHAR2(3) NOT NULL,
  finalidade_doc                 VARCHAR2(5),
  tipo_conta                     VARCHAR2(1),
  tipo_conta_titulo_pagar        VARCHAR2(2),
  codigo_compensacao             VARCHAR2(3),
  observacao                     VARCHAR2(80),
  retorno                        CHAR(1)
);

CREATE TABLE darvo_fin.log_remessa_pagfor (
  sequencial_titulo_pagar        NUMBER,
  codigo_fornecedor              NUMBER,
  observacao                     VARCHAR2(400)
);

CREATE INDEX darvo_fin.ix_item_pagamento_lote ON darvo_fin.item_pagamento_eletronico (sequencial_pagamento, sequencial_item_pagamento);
CREATE INDEX darvo_fin.ix_item_transferencia_lote ON darvo_fin.item_pagamento_transferencia (sequencial_pagamento, id_item_pagamento_transf);
CREATE INDEX darvo_fin.ix_titulo_pagar_modalidade ON darvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
CREATE INDEX darvo_fin.ix_pagamento_data ON darvo_fin.pagamento_eletronico (data_pagamento);

-- The batches of the sending form's grid.
CREATE VIEW darvo_fin.V_Pagamento_Eletronico AS
SELECT P.sequencial_pagamento,
       P.numero_pagamento,
       P.data_pagamento,
       P.situacao,
       P.nome_arquivo,
       P.remessa_pix,
       P.sequencial_conta_corrente,
       P.codigo_empresa,
       E.razao_social razao_social_empresa,
       A.codigo_banco,
       B.nome nome_banco,
       A.codigo_agencia,
       C.numero_conta,
       PAR.leiaute_pagfor,
       NVL((SELECT SUM(I.valor_bruto) FROM darvo_fin.item_pagamento_eletronico I
             WHERE I.sequencial_pagamento = P.sequencial_pagamento), 0)
     + NVL((SELECT SUM(X.valor) FROM darvo_fin.item_pagamento_transferencia X
             WHERE X.sequencial_pagamento = P.sequencial_pagamento), 0) valor_total
  FROM darvo_fin.pagamento_eletronico P
  JOIN darvo_fin.conta_corrente C ON C.sequencial_conta_corrente = P.sequencial_conta_corrente
  JOIN darvo_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia
  JOIN darvo_fin.banco B ON B.codigo_banco = A.codigo_banco
  JOIN darvo_fis.empresa E ON E.codigo_empresa = P.codigo_empresa
  LEFT JOIN darvo_fin.parametro_pagamento_eletronico PAR ON PAR.sequencial_conta_corrente = P.sequencial_conta_corrente;

-- One row per item of a batch, titles ("D") and transfers ("T"), with every column the bank layouts write.
-- data_vencimento is text in the form the batch's bank reads: DDMMYYYY for HSBC (399), YYYYMMDD for the others.
-- The transfer side casts its constants to the title side's column types: with the same type on both sides the engine
-- runs each side in place for a query over the view, instead of copying every row of the union first.
CREATE VIEW darvo_fin.V_Item_Pagamento_Remessa AS
SELECT I.sequencial_pagamento                                       sequencial_pagamento,
       'D'                                                          tipo,
       I.sequencial_item_pagamento                                  sequencial_item_pagamento,
       T.sequencial_titulo_pagar                                    sequencial_titulo_pagar,
       M.id_titulo_pagar_modalidade                                 id_titulo_pagar_modalidade,
       T.codigo_fornecedor                                          codigo_fornecedor,
       F.tipo_pessoa                                                tipo_pessoa,
       F.cgc                                                        cgc_fornecedor,
       CASE WHEN F.tipo_pessoa = 'F' THEN LPAD(SUBSTR(REPLACE(REPLACE(REPLACE(REPLACE(F.cgc,'.',''),'-',''),'/',''),' ',''),1,9),13,'0') || SUBSTR(REPLACE(REPLACE(REPLACE(REPLACE(F.cgc,'.',''),'-',''),'/',''),' ',''),10,2) END cpf_fornecedor,
       F.razao_social                                               razao_social_fornecedor,
       F.endereco                                                   endereco_fornecedor,
       F.bairro                                                     bairro_fornecedor,
       F.cidade                                                     cidade_fornecedor,
       F.uf                                                         uf_fornecedor,
       F.cep                                                        cep_fornecedor,
       F.email                                                      email_fornecedor,
       F.fone                                                       fone_fornecedor,
       M.razao_social_favorecido                                    razao_social_favorecido,
       M.tipo_pessoa_favorecido                                     tipo_pessoa_favorecido,
       M.cnpj_cpf_favorecido                                        cnpj_favorecido,
       CASE WHEN M.tipo_pessoa_favorecido = 'F' THEN LPAD(SUBSTR(REPLACE(REPLACE(REPLACE(REPLACE(M.cnpj_cpf_favorecido,'.',''),'-',''),'/',''),' ',''),1,9),13,'0') || SUBSTR(REPLACE(REPLACE(REPLACE(REPLACE(M.cnpj_cpf_favorecido,'.',''),'-',''),'/',''),' ',''),10,2) END cpf_favorecido,
       M.modalidade_pagamento                                       modalidade_pagamento,
       MP.descricao                                                 descricao_modalidade,
       M.finalidade_doc                                             finalidade_doc,
       M.codigo_banco_fornecedor                                    codigo_banco_fornecedor,
       BF.nome                                                      nome_banco_fornecedor,
       M.codigo_agencia_fornecedor                                  codigo_agencia_fornecedor,
       M.digito_agencia_fornecedor                                  digito_agencia_fornecedor,
       M.conta_corrente                                             conta_corrente,
       M.digito_conta_corrente                                      digito_conta_corrente,
       M.conta_corrente_hsbc                                        conta_corrente_HSBC,
       M.digito_conta_corrente_hsbc                                 digito_conta_corrente_HSBC,
       M.tipo_conta                                                 tipo_conta,
       M.tipo_conta_titulo_pagar                                    tipo_conta_titulo_pagar,
       M.codigo_compensacao                                         CODIGO_COMPENSACAO,
       M.comp_tipo_servico                                          COMP_TIPO_SERVICO,
       M.carteira                                                   carteira,
       M.nosso_numero                                               nosso_numero,
       M.numero_titulo_banco                                        numero_titulo_banco,
       M.campo_livre                                                campo_livre,
       M.digito_codigo_barra                                        DIGITO_CODIGO_BARRA,
       M.codigo_indice                                              CODIGO_INDICE,
       M.moeda                                                      MOEDA,
       M.fator_vencimento                                           fator_vencimento,
       NVL(M.valor_documento,0)                                     valor_documento,
       M.codigo_barra_boleto                                        CODIGO_BARRA_BOLETO,
       M.linha_digitavel_boleto                                     linha_digitavel_boleto,
       M.data_vencimento_boleto                                     data_vencimento_boleto,
       M.data_pagamento_boleto                                      data_pagamento_boleto,
       M.codigo_rastreamento                                        codigo_rastreamento,
       M.reconhecimento_divida                                      RECONHECIMENTO_DIVIDA,
       M.codigo_motivo_alegacao                                     CODIGO_MOTIVO_ALEGACAO,
       M.hora_consulta_saldo                                        hora_consulta_saldo,
       M.instrucao                                                  Instrucao,
       M.observacao_pagfor                                          OBSERVACAO_PAGFOR,
       M.indicativo_forma_pagamento                                 INDICATIVO_FORMA_PAGAMENTO,
       M.codigo_filial                                              codigo_filial,
       M.tipo_pessoa_pagador                                        TIPO_PESSOA_PAGADOR,
       M.cnpj_cpf_pagador                                           CNPJ_CPF_PAGADOR,
       M.razao_social_pagador                                       RAZAO_SOCIAL_PAGADOR,
       M.tipo_pessoa_sacador                                        TIPO_PESSOA_SACADOR,
       M.cnpj_cpf_sacador                                           CNPJ_CPF_SACADOR,
       M.razao_social_sacador                                       RAZAO_SOCIAL_SACADOR,
       M.tipo_chave                                                 TIPO_CHAVE,
       M.chave_pix                                                  CHAVE_PIX,
       M.pix_qrcode                                                 PIX_QRCODE,
       M.informacao_pix                                             INFORMACAO_PIX,
       M.codigo_ispb                                                codigo_ispb,
       M.nome_contribuinte                                          nome_contribuinte,
       M.codigo_receita_tributo                                     codigo_receita_tributo,
       M.tipo_contribuinte                                          tipo_contribuinte,
       M.id_contribuinte                                            id_contribuinte,
       M.exercicio                                                  exercicio,
       M.numero_referencia_tributo                                  numero_referencia_tributo,
       M.valor_receita_bruta_acumulada                              valor_receita_bruta_acumulada,
       M.inscricao_estadual_tributo                                 inscricao_estadual_tributo,
       M.codigo_divida_ativa                                        codigo_divida_ativa,
       M.numero_parcela_notificacao                                 numero_parcela_notificacao,
       M.renavam                                                    renavam,
       M.novo_renavam                                               novo_renavam,
       M.unidade_federativa                                         unidade_federativa,
       M.codigo_municipio                                           codigo_municipio,
       M.placa                                                      placa,
       M.valor_outras_entidades                                     valor_outras_entidades,
       M.pagamento_fgts                                             pagamento_fgts,
       M.id_fgts                                                    id_fgts,
       M.numero_lacre_conect_social                                 numero_lacre_conect_social,
       M.digito_lacre_conect_social                                 digito_lacre_conect_social,
       M.codigo_parametro_pag_inss                                  codigo_parametro_pag_inss,
       M.valor_honorario                                            valor_honorario,
       T.tipo_documento                                             tipo_documento,
       T.numero_titulo                                              numero_titulo,
       T.origem                                                     ORIGEM,
       I.valor_bruto                                                VALOR_BRUTO,
       NVL(T.despesas,0)                                            DESPESAS,
       NVL(I.dias_atraso,0)                                         DIAS_ATRASO,
       NVL(T.multa,0)                                               MULTA,
       NVL(T.mora_diaria,0)                                         MORA_DIARIA,
       NVL(I.valor_mora,0)                                          VALOR_MORA,
       NVL(M.taxa_boleto,0)                                         TAXA_BOLETO,
       NVL(T.abatimento,0)                                          ABATIMENTO,
       NVL(T.desconto,0)                                            DESCONTO,
       T.tipo_desconto                                              TIPO_DESCONTO,
       NVL(T.desconto_diario,0)                                     DESCONTO_DIARIO,
       T.data_desconto1                                             DATA_DESCONTO1,
       T.data_vencimento_original                                   DATA_VENCIMENTO_ORIGINAL,
       CASE WHEN AP.codigo_banco = 399 THEN TO_CHAR(T.data_vencimento,'DDMMYYYY')
            ELSE TO_CHAR(T.data_vencimento,'YYYYMMDD') END          data_vencimento,
       TO_CHAR(T.data_emissao,'YYYYMMDD')                           data_emissao,
       TO_CHAR(T.data_desconto1,'YYYYMMDD')                         data_desconto,
       T.data_vencimento                                            data_vencimento_sem_formato,
       P.data_pagamento                                             data_pagamento_sem_formato
  FROM darvo_fin.item_pagamento_eletronico I
  JOIN darvo_fin.pagamento_eletronico P ON P.sequencial_pagamento = I.sequencial_pagamento
  JOIN darvo_fin.conta_corrente CP ON CP.sequencial_conta_corrente = P.sequencial_conta_corrente
  JOIN darvo_fin.agencia AP ON AP.sequencial_agencia = CP.sequencial_agencia
  JOIN darvo_fin.titulo_pagar T ON T.sequencial_titulo_pagar = I.sequencial_titulo_pagar
  JOIN darvo_fin.titulo_pagar_modalidade M ON M.id_titulo_pagar_modalidade = I.id_titulo_pagar_modalidade
  JOIN darvo_mat.fornecedor F ON F.codigo_fornecedor = T.codigo_fornecedor
  LEFT JOIN darvo_fin.modalidade_pagamento MP ON MP.codigo_modalidade = M.modalidade_pagamento
  LEFT JOIN darvo_fin.banco BF ON BF.codigo_banco = M.codigo_banco_fornecedor
UNION ALL
SELECT X.sequencial_pagamento                                       sequencial_pagamento,
       'T'                                                          tipo,
       X.id_item_pagamento_transf                                   sequencial_item_pagamento,
       CAST(0 AS INTEGER)                                           sequencial_titulo_pagar,
       CAST(NULL AS INTEGER)                                        id_titulo_pagar_modalidade,
       X.codigo_empresa_destino                                     codigo_fornecedor,
       CAST('J' AS CHAR(1))                                         tipo_pessoa,
       ED.cnpj                                                      cgc_fornecedor,
       NULL                                                         cpf_fornecedor,
       ED.razao_social                                              razao_social_fornecedor,
       ED.endereco                                                  endereco_fornecedor,
       ED.bairro                                                    bairro_fornecedor,
       ED.cidade                                                    cidade_fornecedor,
       ED.uf                                                        uf_fornecedor,
       ED.cep                                                       cep_fornecedor,
       CAST(NULL AS VARCHAR2(60))                                   email_fornecedor,
       CAST(NULL AS VARCHAR2(20))                                   fone_fornecedor,
       CAST(NULL AS VARCHAR2(60))                                   razao_social_favorecido,
       CAST(NULL AS CHAR(1))                                        tipo_pessoa_favorecido,
       CAST(NULL AS VARCHAR2(20))                                   cnpj_favorecido,
       NULL                                                         cpf_favorecido,
       X.modalidade_pagamento                                       modalidade_pagamento,
       MPX.descricao                                                descricao_modalidade,
       X.finalidade_doc                                             finalidade_doc,
       AD.codigo_banco                                              codigo_banco_fornecedor,
       BD.nome                                                      nome_banco_fornecedor,
       AD.codigo_agencia                                            codigo_agencia_fornecedor,
       AD.digito_agencia                                            digito_agencia_fornecedor,
       CD.numero_conta                                              conta_corrente,
       CD.digito_conta                                              digito_conta_corrente,
       CD.numero_conta_hsbc                                         conta_corrente_HSBC,
       CD.digito_conta_hsbc                                         digito_conta_corrente_HSBC,
       X.tipo_conta                                                 tipo_conta,
       X.tipo_conta_titulo_pagar                                    tipo_conta_titulo_pagar,
       X.codigo_compensacao                                         CODIGO_COMPENSACAO,
       CAST(NULL AS VARCHAR2(3))                                    COMP_TIPO_SERVICO,
       CAST(NULL AS VARCHAR2(3))                                    carteira,
       CAST(NULL AS VARCHAR2(30))                                   nosso_numero,
       CAST(NULL AS VARCHAR2(20))                                   numero_titulo_banco,
       CAST(NULL AS VARCHAR2(25))                                   campo_livre,
       CAST(NULL AS VARCHAR2(1))                                    DIGITO_CODIGO_BARRA,
       CAST(NULL AS VARCHAR2(1))                                    CODIGO_INDICE,
       CAST(NULL AS VARCHAR2(1))                                    MOEDA,
       CAST(NULL AS VARCHAR2(4))                                    fator_vencimento,
       0                                                            valor_documento,
       CAST(NULL AS VARCHAR2(44))                                   CODIGO_BARRA_BOLETO,
       CAST(NULL AS VARCHAR2(54))                                   linha_digitavel_boleto,
       CAST(NULL AS DATE)                                           data_vencimento_boleto,
       CAST(NULL AS DATE)                                           data_pagamento_boleto,
       CAST(NULL AS VARCHAR2(25))                                   codigo_rastreamento,
       CAST(NULL AS VARCHAR2(2))                                    RECONHECIMENTO_DIVIDA,
       CAST(NULL AS VARCHAR2(4))                                    CODIGO_MOTIVO_ALEGACAO,
       CAST(NULL AS VARCHAR2(4))                                    hora_consulta_saldo,
       CAST(NULL AS VARCHAR2(80))                                   Instrucao,
       X.observacao                                                 OBSERVACAO_PAGFOR,
       CAST(NULL AS VARCHAR2(2))                                    INDICATIVO_FORMA_PAGAMENTO,
       CAST(NULL AS VARCHAR2(10))                                   codigo_filial,
       CAST(NULL AS CHAR(1))                                        TIPO_PESSOA_PAGADOR,
       CAST(NULL AS VARCHAR2(20))                                   CNPJ_CPF_PAGADOR,
       CAST(NULL AS VARCHAR2(60))                                   RAZAO_SOCIAL_PAGADOR,
       CAST(NULL AS CHAR(1))                                        TIPO_PESSOA_SACADOR,
       CAST(NULL AS VARCHAR2(20))                                   CNPJ_CPF_SACADOR,
       CAST(NULL AS VARCHAR2(60))                                   RAZAO_SOCIAL_SACADOR,
       CAST(NULL AS VARCHAR2(2))                                    TIPO_CHAVE,
       CAST(NULL AS VARCHAR2(100))                                  CHAVE_PIX,
       CAST(NULL AS VARCHAR2(500))                                  PIX_QRCODE,
       CAST(NULL AS VARCHAR2(100))                                  INFORMACAO_PIX,
       BD.codigo_ispb                                               codigo_ispb,
       CAST(NULL AS VARCHAR2(60))                                   nome_contribuinte,
       CAST(NULL AS VARCHAR2(6))                                    codigo_receita_tributo,
       CAST(NULL AS VARCHAR2(2))                                    tipo_contribuinte,
       CAST(NULL AS VARCHAR2(20))                                   id_contribuinte,
       CAST(NULL AS VARCHAR2(8))                                    exercicio,
       CAST(NULL AS VARCHAR2(20))                                   numero_referencia_tributo,
       CAST(NULL AS NUMBER(15,2))                                   valor_receita_bruta_acumulada,
       CAST(NULL AS VARCHAR2(20))                                   inscricao_estadual_tributo,
       CAST(NULL AS VARCHAR2(20))                                   codigo_divida_ativa,
       CAST(NULL AS VARCHAR2(20))                                   numero_parcela_notificacao,
       CAST(NULL AS VARCHAR2(11))                                   renavam,
       CAST(NULL AS VARCHAR2(11))                                   novo_renavam,
       CAST(NULL AS CHAR(2))                                        unidade_federativa,
       CAST(NULL AS VARCHAR2(7))                                    codigo_municipio,
       CAST(NULL AS VARCHAR2(8))                                    placa,
       CAST(NULL AS NUMBER(15,2))                                   valor_outras_entidades,
       CAST(NULL AS NUMBER(1))                                      pagamento_fgts,
       CAST(NULL AS VARCHAR2(20))                                   id_fgts,
       CAST(NULL AS VARCHAR2(20))                                   numero_lacre_conect_social,
       CAST(NULL AS VARCHAR2(2))                                    digito_lacre_conect_social,
       CAST(NULL AS VARCHAR2(10))                                   codigo_parametro_pag_inss,
       CAST(NULL AS NUMBER(15,2))                                   valor_honorario,
       CAST(NULL AS VARCHAR2(2))                                    tipo_documento,
       CAST('TRANSF ' || X.id_item_pagamento_transf AS VARCHAR2(40)) numero_titulo,
       CAST('X' AS CHAR(1))                                         ORIGEM,
       X.valor                                                      VALOR_BRUTO,
       0                                                            DESPESAS,
       0                                                            DIAS_ATRASO,
       0                                                            MULTA,
       0                                                            MORA_DIARIA,
       0                                                            VALOR_MORA,
       0                                                            TAXA_BOLETO,
       0                                                            ABATIMENTO,
       0                                                            DESCONTO,
       CAST(NULL AS CHAR(1))                                        TIPO_DESCONTO,
       0                                                            DESCONTO_DIARIO,
       CAST(NULL AS DATE)                                           DATA_DESCONTO1,
       CAST(NULL AS DATE)                                           DATA_VENCIMENTO_ORIGINAL,
       CASE WHEN AP.codigo_banco = 399 THEN TO_CHAR(P.data_pagamento,'DDMMYYYY')
            ELSE TO_CHAR(P.data_pagamento,'YYYYMMDD') END           data_vencimento,
       TO_CHAR(P.data_pagamento,'YYYYMMDD')                         data_emissao,
       NULL                                                         data_desconto,
       P.data_pagamento                                             data_vencimento_sem_formato,
       P.data_pagamento                                             data_pagamento_sem_formato
  FROM darvo_fin.item_pagamento_transferencia X
  JOIN darvo_fin.pagamento_eletronico P ON P.sequencial_pagamento = X.sequencial_pagamento
  JOIN darvo_fin.conta_corrente CP ON CP.sequencial_conta_corrente = P.sequencial_conta_corrente
  JOIN darvo_fin.agencia AP ON AP.sequencial_agencia = CP.sequencial_agencia
  JOIN darvo_fin.conta_corrente CD ON CD.sequencial_conta_corrente = X.sequencial_conta_destino
  JOIN darvo_fin.agencia AD ON AD.sequencial_agencia = CD.sequencial_agencia
  JOIN darvo_fin.banco BD ON BD.codigo_banco = AD.codigo_banco
  JOIN darvo_fis.empresa ED ON ED.codigo_empresa = X.codigo_empresa_destino
  LEFT JOIN darvo_fin.modalidade_pagamento MPX ON MPX.codigo_modalidade = X.modalidade_pagamento;

-- Reference data every bank's demo uses.
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (1, 'Banco do Brasil S.A.', '00000000');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (33, 'Banco Santander (Brasil) S.A.', '90400888');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (104, 'Caixa Econômica Federal', '00360305');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (237, 'Banco Bradesco S.A.', '60746948');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (341, 'Itaú Unibanco S.A.', '60701190');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (356, 'Banco Real S.A.', '33066408');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (399, 'HSBC Bank Brasil S.A.', '01701201');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (409, 'Unibanco S.A.', '33700394');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (422, 'Banco Safra S.A.', '58160789');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (745, 'Banco Citibank S.A.', '33479023');
INSERT INTO darvo_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (756, 'Banco Cooperativo Sicoob S.A.', '02038232');

INSERT INTO darvo_fin.modalidade_pagamento VALUES ('01', 'Crédito em conta corrente');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('02', 'Cheque / ordem de pagamento');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('03', 'DOC');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('05', 'Crédito em conta poupança');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('07', 'TED CIP');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('08', 'TED STR');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('11', 'Concessionárias e FGTS');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('16', 'DARF normal');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('17', 'GPS');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('18', 'DARF Simples');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('30', 'Rastreamento de títulos');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('31', 'Boleto (títulos de terceiros)');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('41', 'TED outra titularidade');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('43', 'TED mesma titularidade');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('45', 'PIX transferência');
INSERT INTO darvo_fin.modalidade_pagamento VALUES ('47', 'PIX QR Code');
