-- Unibanco demo (bank 409): the paying company's account with its parameters, suppliers, titles and two batches:
--   4091 approved, clean, paid 14/03/2025: 30 a Unibanco slip with interest, 31 a Bradesco slip, 01 two credits with
--        address (account digits of two characters and of one), 02 four credits at the bank (purposes 1 to 4, DOC
--        and TED), 03 an order of credit at the bank, 04 a credit by agency, 05 a DARF Simples after the credits,
--        06 a DARF whose control number runs to nineteen digits, 07 a GPS;
--   4092 approved, with faults: a "30" slip with a free field of an unregistered charge ("5..."), a "02" to another
--        bank, a "02" whose chamber is "X", a "03" to another bank and a "99" the layout has no record for.
-- The demo return file erp/db/retorno/unibanco-pagamentos.ret answers batch 4091. Keys 4091-4099 (batches) and
-- 30xxx belong to this file.

-- Modalities only this bank writes; another bank's file may know them too.
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '04', 'Crédito por agência' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '04');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '06', 'DARF com referência' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '06');

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (30001, 409, '0321', '0', 'Unibanco Osasco');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (30001, 30001, 1, '123456', '7', 'Unibanco pagamentos', 'S');

INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno, sequencial_paga_eletronico)
VALUES (30001, 'CNAB 320', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (30001, 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81', 'Avenida dos Autonomistas', '1500', 'Centro', 'Osasco', 'SP', '06020-010');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (30002, 'Receita Federal do Brasil', 'J', '00.394.460/0058-87', 'Esplanada dos Ministérios', 'S/N', 'Zona Cívico-Administrativa', 'Brasília', 'DF', '70048-900');

-- 30: a Unibanco slip paid late (interest 12,34); 31: a Bradesco slip.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (30001, 1, 30001, 'NF 4091-1', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('10/03/2025','DD/MM/YYYY'),
  TO_DATE('10/03/2025','DD/MM/YYYY'), 1500.00, 0, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30002, 1, 30001, 'NF 4091-2', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'),
  TO_DATE('24/03/2025','DD/MM/YYYY'), 880.00, 'C');
-- 01: credits with address to Bradesco (account digit of two characters) and to Itaú (of one).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, origem)
VALUES (30003, 1, 30001, 'NF 4091-3', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1000.00, 25.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30004, 1, 30001, 'NF 4091-4', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 450.00, 'C');
-- 02: credits at the bank, one for each purpose; 03: an order of credit; 04: a credit by agency.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30005, 1, 30001, 'NF 4091-5', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 100.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30006, 1, 30001, 'NF 4091-6', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 200.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30007, 1, 30001, 'NF 4091-7', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 300.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30008, 1, 30001, 'NF 4091-8', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 400.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30009, 1, 30001, 'NF 4091-9', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 730.50, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30010, 1, 30001, 'NF 4091-10', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 612.00, 'C');
-- 05 DARF Simples, 06 DARF, 07 GPS.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30011, 1, 30002, 'SIMPLES 02/2025', '04', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 350.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30012, 1, 30002, 'DARF 02/2025', '04', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 1234.56, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30013, 1, 30002, 'GPS 02/2025', '04', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 880.00, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_compensacao, nosso_numero, campo_livre, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30001, 30001, '30', '1', 409, '1', '12345678901', '3210987654321098765432109', 1500.0, 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, codigo_compensacao, nosso_numero, campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30002, 30002, '31', '1', 237, '1234', '0098765', '1', '00012345678', '1234091234567890100543210', '4', '1030', 880.0, 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30003, 30003, '01', '1', 237, '1234', '5', '0098765', '12', '7', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30004, 30004, '01', '1', 341, '0321', '9', '445566', 'x', '5', 'José Conceição', 'F', '123.456.789-09');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30005, 30005, '02', '1', 409, '0321', '765432', '1', '5', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30006, 30006, '02', '2', 409, '0321', '765432', '1', '7', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30007, 30007, '02', '3', 409, '0321', '765432', '1', '5', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30008, 30008, '02', '4', 409, '0321', '765432', '1', '7', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, numero_titulo_banco, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30009, 30009, '03', '1', 409, '0321', '765432', '1', '3', 'OC-778.899', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30010, 30010, '04', '1', 409, '0321', '5', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, valor_receita_bruta_acumulada)
VALUES (30011, 30011, '05', '1', '1', 'Darvo Comércio de Máquinas Ltda', '6106', '02', '56.565.656/0001-06', '20250228', 150000.0);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, numero_referencia_tributo)
VALUES (30012, 30012, '06', '1', '2', 'Darvo Comércio de Máquinas Ltda', '2089', '1', '56.565.656/0001-06', '20250228', '98765432109876543');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio)
VALUES (30013, 30013, '07', '1', '1', 'Darvo Comércio de Máquinas Ltda', '2100', '02', '56.565.656/0001-06', '022025');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (4091, 4091, 1, 30001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (30001, 4091, 30001, 30001, 1512.34, 4, 12.34);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30002, 4091, 30002, 30002, 880.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30003, 4091, 30003, 30003, 975.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30004, 4091, 30004, 30004, 450.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30005, 4091, 30005, 30005, 100.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30006, 4091, 30006, 30006, 200.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30007, 4091, 30007, 30007, 300.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30008, 4091, 30008, 30008, 400.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30009, 4091, 30009, 30009, 730.50);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30010, 4091, 30010, 30010, 612.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30011, 4091, 30011, 30011, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30012, 4091, 30012, 30012, 1234.56);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30013, 4091, 30013, 30013, 880.00);

-- Batch 4092: a "30" slip of an unregistered charge, a "02" to another bank, a "02" whose chamber is "X", a "03" to
-- another bank and a "99".
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30021, 1, 30001, 'NF 4092-1', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 300.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30022, 1, 30001, 'NF 4092-2', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 200.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30023, 1, 30001, 'NF 4092-3', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 100.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30024, 1, 30001, 'NF 4092-4', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 150.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (30025, 1, 30001, 'NF 4092-5', '01', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 50.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_compensacao, nosso_numero, campo_livre, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30021, 30021, '30', '1', 409, '1', '12345678902', '5210987654321098765432109', 300.0, 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30022, 30022, '02', '1', 237, '1234', '0098765', '1', '5', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30023, 30023, '02', '1', 409, '0321', '765432', '1', 'X', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, numero_titulo_banco, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30024, 30024, '03', '1', 237, '1234', '0098765', '1', '3', 'OC-1', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (30025, 30025, '99', '1', 409, '1', 'Metalúrgica Osasco Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (4092, 4092, 1, 30001, TO_DATE('17/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30021, 4092, 30021, 30021, 300.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30022, 4092, 30022, 30022, 200.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30023, 4092, 30023, 30023, 100.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30024, 4092, 30024, 30024, 150.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (30025, 4092, 30025, 30025, 50.00);
