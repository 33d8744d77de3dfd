-- Core of the ERP as the library reads it: the session hand-over table, the configuration row, the companies
-- (with the logo of company 1), the state of the session package DARVO.PKG_DARVO, and the sequences.

-- Rows the host writes before DBSync; the library reads and deletes them.
CREATE TABLE darvo.darvo_session (
  name                           VARCHAR2(100) NOT NULL,
  c_value                        VARCHAR2(2000),
  n_value                        NUMBER(10)
);

-- One row; one column per configuration key. Later areas add their keys with ALTER TABLE.
CREATE TABLE darvo.config_darvo (
  validar_cnpj_cpf               NUMBER(1),
  obrigatorio_banco_pagar        NUMBER(1),
  moeda_nacional                 VARCHAR2(10),
  codigo_cooperativa             NUMBER(6),
  impressao_vencimento_fat       VARCHAR2(1)
);
INSERT INTO darvo.config_darvo VALUES (1, 1, 'REAL', 0, 'O');

CREATE TABLE darvo_fis.empresa (
  codigo_empresa                 NUMBER(6) PRIMARY KEY,
  razao_social                   VARCHAR2(60) NOT NULL,
  cidade                         VARCHAR2(40),
  logotipo                       BLOB
);
INSERT INTO darvo_fis.empresa VALUES (1, 'Darvo Comércio de Máquinas Ltda', 'Curitiba',
  X'89504E470D0A1A0A0000000D49484452000000080000000408020000003CAFE9A70000004649444154789C15CA4101C020100431A42065A520E12420255290701290523ADFCC183123B162873871638C324BCA2ABB28A7DC7AC0FC3F8BEDEF703D68B3A5ADB69B76DA6D1FF65C3301A4D4F0F00000000049454E44AE426082');
INSERT INTO darvo_fis.empresa VALUES (2, 'Darvo Agropecuária S.A.', 'Ponta Grossa', NULL);

-- Session package DARVO.PKG_DARVO: the company and the user's rights a new session starts with
-- (SET_EMPRESA changes the company for the session; Null rights mean "allowed").
CREATE TABLE darvo.demo_package_state (
  empresa                        NUMBER(6),
  no_insert                      NUMBER(1),
  no_update                      NUMBER(1),
  no_delete                      NUMBER(1)
);
INSERT INTO darvo.demo_package_state VALUES (1, 0, 0, 0);

-- Sequences: name.NEXTVAL adds increment_by to last_value and returns it. Later areas add their own rows.
CREATE TABLE darvo.demo_sequence (
  name                           VARCHAR2(100) PRIMARY KEY,
  last_value                     NUMBER(18) NOT NULL,
  increment_by                   NUMBER(18) DEFAULT 1 NOT NULL
);
INSERT INTO darvo.demo_sequence (name, last_value) VALUES ('darvo_fin.sq_transferencia_bancaria', 1000);

-- Keys the host lists for a statement's IN clause (invoices under key 0, titles under key 2).
CREATE TABLE darvo.clausula_in (
  chave                          NUMBER(6) NOT NULL,
  numero                         NUMBER NOT NULL
);
