-- Bank transfers between the companies' accounts: indices and their daily quotations, movement kinds, bank
-- histories, accounts kept in the national index and one in dollars, the bank movements behind the transfers and
-- the transfers themselves. Keys 700 and up, so no older area's data changes.

CREATE TABLE darvo_fin.indice (
  codigo_indice                  VARCHAR2(10) PRIMARY KEY,
  descricao                      VARCHAR2(40) NOT NULL
);
INSERT INTO darvo_fin.indice VALUES ('REAL', 'Real');
INSERT INTO darvo_fin.indice VALUES ('USD', 'Dólar americano');

-- The quotation of an index on a day; DARVO_FIN.VALOR_INDICE reads it (no row: Null).
CREATE TABLE darvo_fin.movimento_indice (
  codigo_indice                  VARCHAR2(10) NOT NULL,
  data                           DATE NOT NULL,
  valor                          NUMBER(15,6),
  PRIMARY KEY (codigo_indice, data)
);
INSERT INTO darvo_fin.movimento_indice VALUES ('USD', '2024-12-30', 6.1923);
INSERT INTO darvo_fin.movimento_indice VALUES ('USD', '2024-12-31', 6.187);
INSERT INTO darvo_fin.movimento_indice VALUES ('REAL', '2024-12-30', 1);
INSERT INTO darvo_fin.movimento_indice VALUES ('REAL', '2024-12-31', 1);
INSERT INTO darvo_fin.movimento_indice VALUES ('REAL', '2025-01-02', 1);

CREATE TABLE darvo_fin.especie_movimento (
  codigo_especie_movimento       VARCHAR2(5) PRIMARY KEY,
  descricao                      VARCHAR2(40),
  tipo                           CHAR(1) NOT NULL
);
INSERT INTO darvo_fin.especie_movimento VALUES ('D', 'Débito', 'D');
INSERT INTO darvo_fin.especie_movimento VALUES ('C', 'Crédito', 'C');
INSERT INTO darvo_fin.especie_movimento VALUES ('CHE', 'Cheque', 'D');
INSERT INTO darvo_fin.especie_movimento VALUES ('DEP', 'Depósito', 'C');

CREATE TABLE darvo_fin.historico_bancario (
  codigo_historico_bancario      NUMBER(6) PRIMARY KEY,
  descricao                      VARCHAR2(40) NOT NULL,
  codigo_especie_movimento       VARCHAR2(5) NOT NULL,
  permite_alterar_especie        NUMBER(1),
  transferencia                  NUMBER(1)
);
INSERT INTO darvo_fin.historico_bancario VALUES (10, 'Transferência enviada', 'D', 0, 1);
INSERT INTO darvo_fin.historico_bancario VALUES (11, 'Transferência recebida', 'C', 0, 1);
INSERT INTO darvo_fin.historico_bancario VALUES (12, 'Transferência em cheque', 'CHE', 1, 1);
INSERT INTO darvo_fin.historico_bancario VALUES (13, 'Transferência a classificar', 'C', 1, 1);
INSERT INTO darvo_fin.historico_bancario VALUES (20, 'Tarifa bancária', 'D', 0, 0);

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (700, 237, '0700', '1', 'Curitiba Centro');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (701, 1, '0452', '7', 'Ponta Grossa');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (702, 745, '0001', '0', 'Câmbio São Paulo');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (700, 700, 1, '70001', '1', 'Bradesco Movimento', 'S', 'REAL');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (701, 701, 1, '70002', '2', 'BB Aplicação', 'S', 'REAL');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (702, 701, 2, '70003', '3', 'BB Agro', 'S', 'REAL');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (703, 702, 1, '70010', '0', 'Conta em Dólar', 'S', 'USD');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (704, 700, 1, '70099', '9', 'Conta Encerrada', 'N', 'REAL');

-- The database writes a movement on each side of a transfer; a reconciled movement keeps its transfer.
CREATE TABLE darvo_fin.movimento_bancario (
  sequencial_movimento_bancario  INTEGER PRIMARY KEY,
  sequencial_conta_corrente      NUMBER NOT NULL,
  codigo_empresa                 NUMBER(6),
  data                           DATE NOT NULL,
  valor                          NUMBER(12,2) NOT NULL,
  codigo_especie_movimento       VARCHAR2(5),
  documento                      VARCHAR2(10),
  nominal                        VARCHAR2(40),
  imprime_recibo                 NUMBER(1),
  data_conciliacao               DATE
);
INSERT INTO darvo_fin.movimento_bancario VALUES (7001, 700, 1, '2024-12-30', 1500, 'D', '-', NULL, 0, '2025-01-05');
INSERT INTO darvo_fin.movimento_bancario VALUES (7002, 701, 1, '2024-12-30', 1500, 'C', '-', NULL, 0, '2025-01-07');
INSERT INTO darvo_fin.movimento_bancario VALUES (7003, 703, 1, '2024-12-31', 1000, 'D', '-', NULL, 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (7004, 700, 1, '2024-12-31', 6187, 'C', '-', NULL, 0, '2025-01-06');
INSERT INTO darvo_fin.movimento_bancario VALUES (7005, 701, 1, '2024-12-31', 250, 'D', '-', NULL, 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (7006, 702, 2, '2024-12-31', 250, 'C', '-', NULL, 0, NULL);

-- An unknown account reaches the table as 0 and is refused here.
CREATE TABLE darvo_fin.transferencia_bancaria (
  sequencial_transferencia       INTEGER PRIMARY KEY,
  data                           DATE NOT NULL,
  valor                          NUMBER(15,2) NOT NULL,
  historico                      VARCHAR2(100),
  sequencial_conta_origem        NUMBER NOT NULL CHECK (sequencial_conta_origem > 0),
  sequencial_conta_destino       NUMBER NOT NULL CHECK (sequencial_conta_destino > 0),
  codigo_especie_origem          VARCHAR2(5),
  codigo_especie_destino         VARCHAR2(5),
  codigo_historico_origem        NUMBER(6),
  codigo_historico_destino       NUMBER(6),
  documento                      VARCHAR2(10),
  valor_cambio                   NUMBER(15,6),
  nominal                        VARCHAR2(40),
  movimento_bancario_origem      NUMBER,
  movimento_bancario_destino     NUMBER
);
-- Same index, both movements reconciled.
INSERT INTO darvo_fin.transferencia_bancaria VALUES (900, '2024-12-30', 1500, 'Reforço de caixa', 700, 701, 'D', 'C',
  10, 11, '-', NULL, NULL, 7001, 7002);
-- Dollars to reais at the day's rate, only the destination movement reconciled.
INSERT INTO darvo_fin.transferencia_bancaria VALUES (901, '2024-12-31', 1000, 'Fechamento de câmbio', 703, 700, 'D', 'C',
  10, 11, '-', 6.187, NULL, 7003, 7004);
-- Between the two companies, both movements free.
INSERT INTO darvo_fin.transferencia_bancaria VALUES (902, '2024-12-31', 250, 'Mútuo', 701, 702, 'D', 'C',
  10, 11, '-', NULL, NULL, 7005, 7006);
