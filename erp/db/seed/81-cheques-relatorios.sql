-- What the demo cheques of Banco do Brasil's account 800 pay, for their backs, copies, list and receipts: the
-- treasury's titles (supplier payables and customer refunds) with the ledger accounts of their owners, the payments
-- of each cheque (gross, two surcharges, two discounts, net), a commitment paid by a cheque that pays no title, and
-- the ERP's functions that describe a title and list a cheque's titles (registered by the demo module).
-- Keys 31000 to 31999, so no older area's data changes.
--
--   8001 Auto Peças            3,00   pays nothing
--   8002 Cooperativa          14,54   a commitment, no title
--   8003 Elétrica Paranaense  16,54   4 titles: a supplier's with bank, a 'REC' of origin 'F', a 'REC' of origin
--                                     'C' and one without a bank (the receipts leave the last two out)
--   8004 Madeireira Iguaçu  1234,56   15 titles (bank numbers ".", "-" and real; the list runs past 320 characters)
--   8005 Transportadora      150,00   14 titles, surcharges and discounts

CREATE TABLE darvo_fin.conta_contabil (
  codigo_conta_contabil          VARCHAR2(20) PRIMARY KEY,
  descricao                      VARCHAR2(60) NOT NULL
);
INSERT INTO darvo_fin.conta_contabil VALUES ('2.1.1.01.0001', 'Fornecedores Nacionais');
INSERT INTO darvo_fin.conta_contabil VALUES ('1.1.2.01.0001', 'Clientes Nacionais');
INSERT INTO darvo_fin.conta_contabil VALUES ('3.2.1.05.0010', 'Juros Pagos');
INSERT INTO darvo_fin.conta_contabil VALUES ('3.2.1.05.0011', 'Multas Pagas');
INSERT INTO darvo_fin.conta_contabil VALUES ('3.1.1.08.0020', 'Descontos Obtidos');
INSERT INTO darvo_fin.conta_contabil VALUES ('3.1.1.08.0021', 'Abatimentos Obtidos');

-- The company's ledger accounts of the two surcharges and the two discounts of a payment.
ALTER TABLE darvo_fin.parametros ADD conta_acrescimo1 VARCHAR2(20);
ALTER TABLE darvo_fin.parametros ADD conta_acrescimo2 VARCHAR2(20);
ALTER TABLE darvo_fin.parametros ADD conta_desconto1 VARCHAR2(20);
ALTER TABLE darvo_fin.parametros ADD conta_desconto2 VARCHAR2(20);
UPDATE darvo_fin.parametros
   SET conta_acrescimo1 = '3.2.1.05.0010', conta_acrescimo2 = '3.2.1.05.0011',
       conta_desconto1 = '3.1.1.08.0020', conta_desconto2 = '3.1.1.08.0021';

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
VALUES (31001, 'Elétrica Paranaense Ltda', 'J', '33.444.555/0001-81', 'Rua XV de Novembro', '1200', 'Centro', 'Curitiba', 'PR', '80020-310', '2.1.1.01.0001');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
VALUES (31002, 'Madeireira Iguaçu Ltda', 'J', '44.555.666/0001-08', 'Rodovia BR-277, km 12', 'S/N', 'Industrial', 'São José dos Pinhais', 'PR', '83010-000', '2.1.1.01.0001');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
VALUES (31003, 'Transportadora e Distribuidora de Insumos Agrícolas Sul', 'J', '55.666.777/0001-21', 'Avenida das Torres', '800', 'Cajuru', 'Curitiba', 'PR', '82900-000', '2.1.1.01.0002');
INSERT INTO darvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, codigo_conta_contabil)
VALUES (31011, 'Mercearia Boqueirão', 'J', '66.777.888/0001-90', 'Rua Anne Frank', '3300', 'Boqueirão', 'Curitiba', 'PR', '81650-020', '1.1.2.01.0001');

-- The treasury's titles: a supplier's or a customer's, by kind (Codigo_Especie), with the bank's number of the
-- title ("." or "-" when the bank gave none), the bank it is paid through, and where it came from (origem).
CREATE TABLE darvo_fin.titulo (
  sequencial_titulo              NUMBER PRIMARY KEY,
  codigo_empresa                 NUMBER(6) NOT NULL,
  codigo_especie                 VARCHAR2(5) NOT NULL,
  numero_titulo                  VARCHAR2(20) NOT NULL,
  numero_titulo_banco            VARCHAR2(25),
  codigo_fornecedor              NUMBER,
  codigo_cliente                 NUMBER,
  codigo_banco                   NUMBER(3),
  origem                         CHAR(1),
  data_vencimento                DATE
);

-- A title paid by a bank movement: gross, two surcharges, two discounts, net.
CREATE TABLE darvo_fin.titulo_pago (
  sequencial_titulo_pago         NUMBER PRIMARY KEY,
  sequencial_titulo              NUMBER NOT NULL,
  sequencial_movimento_bancario  NUMBER NOT NULL,
  valor_bruto                    NUMBER(12,2) NOT NULL,
  acrescimo1                     NUMBER(12,2) DEFAULT 0,
  acrescimo2                     NUMBER(12,2) DEFAULT 0,
  desconto1                      NUMBER(12,2) DEFAULT 0,
  desconto2                      NUMBER(12,2) DEFAULT 0,
  valor_liquido                  NUMBER(12,2) NOT NULL
);
CREATE INDEX darvo_fin.ix_titulo_pago_movimento ON darvo_fin.titulo_pago (sequencial_movimento_bancario);

-- A commitment of the general ledger, paid by a movement that pays no title.
CREATE TABLE darvo_ger.empenho (
  sequencial_empenho             NUMBER PRIMARY KEY,
  sequencial_movimento_bancario  NUMBER,
  descricao                      VARCHAR2(60) NOT NULL
);
INSERT INTO darvo_ger.empenho VALUES (31301, 8002, 'Contribuição associativa de fevereiro');
-- Bradesco's 987.654,32 (account 801): words that run onto the copy's second line.
INSERT INTO darvo_ger.empenho VALUES (31302, 8104, 'Colheitadeira usada, entrada');

-- 8003: 10,00 + 4,00 + 1,54 + 1,00 = 16,54.
INSERT INTO darvo_fin.titulo VALUES (31101, 1, 'DUP', '5521/1', '00190000090012345678', 31001, NULL, 1, 'C', '2025-02-04');
INSERT INTO darvo_fin.titulo VALUES (31102, 1, 'REC', '7710', '.', NULL, 31011, 1, 'F', '2025-02-04');
INSERT INTO darvo_fin.titulo VALUES (31103, 1, 'REC', '7711', '-', NULL, 31011, 1, 'C', '2025-02-04');
INSERT INTO darvo_fin.titulo VALUES (31104, 1, 'NF', '5530', '.', 31001, NULL, NULL, 'C', '2025-02-04');
INSERT INTO darvo_fin.titulo_pago VALUES (31201, 31101, 8003, 9.50, 0.60, 0.20, 0.30, 0, 10.00);
INSERT INTO darvo_fin.titulo_pago VALUES (31202, 31102, 8003, 4.00, 0, 0, 0, 0, 4.00);
INSERT INTO darvo_fin.titulo_pago VALUES (31203, 31103, 8003, 1.54, 0, 0, 0, 0, 1.54);
INSERT INTO darvo_fin.titulo_pago VALUES (31204, 31104, 8003, 1.00, 0, 0, 0, 0, 1.00);

-- 8004: fifteen titles, 14 x 80,00 + 114,56 = 1234,56.
INSERT INTO darvo_fin.titulo VALUES (31111, 1, 'DUP', '4101/1', '00190000094101000001', 31002, NULL, 1, 'C', '2025-01-20');
INSERT INTO darvo_fin.titulo VALUES (31112, 1, 'DUP', '4101/2', '.', 31002, NULL, 1, 'C', '2025-01-21');
INSERT INTO darvo_fin.titulo VALUES (31113, 1, 'DUP', '4101/3', '-', 31002, NULL, 1, 'C', '2025-01-22');
INSERT INTO darvo_fin.titulo VALUES (31114, 1, 'DUP', '4102/1', '00190000094102000001', 31002, NULL, 1, 'C', '2025-01-23');
INSERT INTO darvo_fin.titulo VALUES (31115, 1, 'DUP', '4102/2', '00190000094102000002', 31002, NULL, 1, 'C', '2025-01-24');
INSERT INTO darvo_fin.titulo VALUES (31116, 1, 'DUP', '4103/1', '.', 31002, NULL, 1, 'C', '2025-01-25');
INSERT INTO darvo_fin.titulo VALUES (31117, 1, 'DUP', '4103/2', '00190000094103000002', 31002, NULL, 1, 'C', '2025-01-26');
INSERT INTO darvo_fin.titulo VALUES (31118, 1, 'DUP', '4104/1', '00190000094104000001', 31002, NULL, 1, 'C', '2025-01-27');
INSERT INTO darvo_fin.titulo VALUES (31119, 1, 'DUP', '4104/2', '-', 31002, NULL, 1, 'C', '2025-01-28');
INSERT INTO darvo_fin.titulo VALUES (31120, 1, 'DUP', '4105/1', '00190000094105000001', 31002, NULL, 1, 'C', '2025-01-29');
INSERT INTO darvo_fin.titulo VALUES (31121, 1, 'DUP', '4105/2', '00190000094105000002', 31002, NULL, 1, 'C', '2025-01-30');
INSERT INTO darvo_fin.titulo VALUES (31122, 1, 'DUP', '4106/1', '00190000094106000001', 31002, NULL, 1, 'C', '2025-01-31');
INSERT INTO darvo_fin.titulo VALUES (31123, 1, 'DUP', '4106/2', '00190000094106000002', 31002, NULL, 1, 'C', '2025-02-01');
INSERT INTO darvo_fin.titulo VALUES (31124, 1, 'DUP', '4107/1', '00190000094107000001', 31002, NULL, 1, 'C', '2025-02-02');
INSERT INTO darvo_fin.titulo VALUES (31125, 1, 'NF', '4108', '00190000094108000001', 31002, NULL, 1, 'C', '2025-02-03');
INSERT INTO darvo_fin.titulo_pago VALUES (31211, 31111, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31212, 31112, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31213, 31113, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31214, 31114, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31215, 31115, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31216, 31116, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31217, 31117, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31218, 31118, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31219, 31119, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31220, 31120, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31221, 31121, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31222, 31122, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31223, 31123, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31224, 31124, 8004, 80, 0, 0, 0, 0, 80);
INSERT INTO darvo_fin.titulo_pago VALUES (31225, 31125, 8004, 112.00, 3.36, 0, 0.80, 0, 114.56);

-- 8005: fourteen titles, 13 x 10,00 + 20,00 = 150,00; late ones carry interest and a fine, early ones a discount.
INSERT INTO darvo_fin.titulo VALUES (31131, 1, 'CTE', '901', '.', 31003, NULL, 1, 'C', '2025-01-06');
INSERT INTO darvo_fin.titulo VALUES (31132, 1, 'CTE', '902', '.', 31003, NULL, 1, 'C', '2025-01-07');
INSERT INTO darvo_fin.titulo VALUES (31133, 1, 'CTE', '903', '.', 31003, NULL, 1, 'C', '2025-01-08');
INSERT INTO darvo_fin.titulo VALUES (31134, 1, 'CTE', '904', '.', 31003, NULL, 1, 'C', '2025-01-09');
INSERT INTO darvo_fin.titulo VALUES (31135, 1, 'CTE', '905', '.', 31003, NULL, 1, 'C', '2025-01-10');
INSERT INTO darvo_fin.titulo VALUES (31136, 1, 'CTE', '906', '.', 31003, NULL, 1, 'C', '2025-01-13');
INSERT INTO darvo_fin.titulo VALUES (31137, 1, 'CTE', '907', '.', 31003, NULL, 1, 'C', '2025-01-14');
INSERT INTO darvo_fin.titulo VALUES (31138, 1, 'CTE', '908', '.', 31003, NULL, 1, 'C', '2025-01-15');
INSERT INTO darvo_fin.titulo VALUES (31139, 1, 'CTE', '909', '.', 31003, NULL, 1, 'C', '2025-01-16');
INSERT INTO darvo_fin.titulo VALUES (31140, 1, 'CTE', '910', '.', 31003, NULL, 1, 'C', '2025-01-17');
INSERT INTO darvo_fin.titulo VALUES (31141, 1, 'CTE', '911', '.', 31003, NULL, 1, 'C', '2025-01-20');
INSERT INTO darvo_fin.titulo VALUES (31142, 1, 'CTE', '912', '.', 31003, NULL, 1, 'C', '2025-01-21');
INSERT INTO darvo_fin.titulo VALUES (31143, 1, 'CTE', '913', '.', 31003, NULL, 1, 'C', '2025-01-22');
INSERT INTO darvo_fin.titulo VALUES (31144, 1, 'DUP', '88120/1', '23790000088120000001', 31003, NULL, 1, 'C', '2025-02-05');
INSERT INTO darvo_fin.titulo_pago VALUES (31231, 31131, 8005, 9.50, 0.30, 0.20, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31232, 31132, 8005, 9.50, 0.30, 0.20, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31233, 31133, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31234, 31134, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31235, 31135, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31236, 31136, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31237, 31137, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31238, 31138, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31239, 31139, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31240, 31140, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31241, 31141, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31242, 31142, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31243, 31143, 8005, 10, 0, 0, 0, 0, 10);
INSERT INTO darvo_fin.titulo_pago VALUES (31244, 31144, 8005, 21.00, 0, 0, 0.70, 0.30, 20);
