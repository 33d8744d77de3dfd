-- The cheque desk: the cheque forms of two banks (Banco do Brasil one cheque a form at 1/8", naming its default
-- account; Bradesco three abreast at 1/6"), whether each company prints the amount inside the words, and one
-- account of each bank with unnumbered cheque movements. Keys 800 and up, so no older area's data changes.

ALTER TABLE darvo_fin.banco ADD quantidade_linhas NUMBER(3);
ALTER TABLE darvo_fin.banco ADD largura NUMBER(3);
ALTER TABLE darvo_fin.banco ADD quantidade_cheques NUMBER(1);
ALTER TABLE darvo_fin.banco ADD impressao_oitavos NUMBER(1);
ALTER TABLE darvo_fin.banco ADD linha_valor NUMBER(3);
ALTER TABLE darvo_fin.banco ADD coluna_valor NUMBER(3);
ALTER TABLE darvo_fin.banco ADD linha_extenso1 NUMBER(3);
ALTER TABLE darvo_fin.banco ADD coluna_extenso1 NUMBER(3);
ALTER TABLE darvo_fin.banco ADD linha_extenso2 NUMBER(3);
ALTER TABLE darvo_fin.banco ADD coluna_extenso2 NUMBER(3);
ALTER TABLE darvo_fin.banco ADD linha_nominal NUMBER(3);
ALTER TABLE darvo_fin.banco ADD coluna_nominal NUMBER(3);
ALTER TABLE darvo_fin.banco ADD linha_data NUMBER(3);
ALTER TABLE darvo_fin.banco ADD coluna_data NUMBER(3);
ALTER TABLE darvo_fin.banco ADD linha_ano NUMBER(3);
ALTER TABLE darvo_fin.banco ADD coluna_ano NUMBER(3);

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (800, 1, '3100', '5', 'Curitiba Batel');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  VALUES (801, 237, '3200', '8', 'Ponta Grossa Centro');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (800, 800, 1, '80001', '4', 'BB Cheques', 'S', 'REAL');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa, codigo_indice)
  VALUES (801, 801, 2, '80002', '7', 'Bradesco Cheques Agro', 'S', 'REAL');

-- One cheque a form, 24 lines at 1/8"; the account 800 is the bank's default.
UPDATE darvo_fin.banco
   SET quantidade_linhas = 24, largura = 80, quantidade_cheques = 1, impressao_oitavos = 1,
       linha_valor = 2, coluna_valor = 60, linha_extenso1 = 5, coluna_extenso1 = 12,
       linha_extenso2 = 7, coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 5,
       linha_data = 11, coluna_data = 30, linha_ano = 11, coluna_ano = 62,
       sequencial_conta_corrente = 800
 WHERE codigo_banco = 1;
-- Three cheques abreast, 22 lines at 1/6".
UPDATE darvo_fin.banco
   SET quantidade_linhas = 22, largura = 72, quantidade_cheques = 3, impressao_oitavos = 0,
       linha_valor = 2, coluna_valor = 54, linha_extenso1 = 5, coluna_extenso1 = 10,
       linha_extenso2 = 7, coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 4,
       linha_data = 11, coluna_data = 28, linha_ano = 11, coluna_ano = 60
 WHERE codigo_banco = 237;

-- 1: the amount in figures inside the words; 0: words only.
CREATE TABLE darvo_fin.parametros (
  codigo_empresa                 NUMBER(6) PRIMARY KEY,
  imprimir_valor_extenso         NUMBER(1)
);
INSERT INTO darvo_fin.parametros VALUES (1, 1);
INSERT INTO darvo_fin.parametros VALUES (2, 0);

-- Unnumbered cheques ("-"): words ending well inside line 1 (3,00), one position before its end (14,54), at its end
-- (16,54) and on line 2 (1.234,56), and a payee that fills the line; account 801's amounts for the words-only
-- layout (44,44 one before, 44,54 at, 54,54 one past the end of line 1; 987.654,32 well into line 2).
-- Documents "999", "1000" and "12A" were issued before.
INSERT INTO darvo_fin.movimento_bancario VALUES (8001, 800, 1, '2025-02-03', 3, 'CHE', '-', 'Auto Peças Araucária Ltda', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8002, 800, 1, '2025-02-03', 14.54, 'CHE', '-', 'Cooperativa Agroindustrial Campos Gerais', 1, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8003, 800, 1, '2025-02-04', 16.54, 'CHE', '-', 'Elétrica Paranaense', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8004, 800, 1, '2025-02-05', 1234.56, 'CHE', '-', 'Madeireira Iguaçu', 1, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8005, 800, 1, '2025-02-05', 150, 'CHE', '-', 'Transportadora Distribuidora Insumos Sul', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8006, 800, 1, '2025-01-10', 320, 'CHE', '999', 'Papelaria Central', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8007, 800, 1, '2025-01-14', 75.9, 'CHE', '1000', 'Posto Rodovia', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8008, 800, 1, '2025-01-20', 12, 'CHE', '12A', 'Correios', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8009, 800, 1, '2025-02-05', 500, 'D', '-', 'Tarifa', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8101, 801, 2, '2025-02-06', 44.44, 'CHE', '-', 'Agropecuária Tibagi', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8102, 801, 2, '2025-02-06', 44.54, 'CHE', '-', 'Sementes Castro', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8103, 801, 2, '2025-02-07', 54.54, 'CHE', '-', 'Veterinária Carambeí', 0, NULL);
INSERT INTO darvo_fin.movimento_bancario VALUES (8104, 801, 2, '2025-02-07', 987654.32, 'CHE', '-', 'Máquinas Agrícolas Palmeira', 0, NULL);
