-- HSBC (bank 399) demo: the paying company's account with its parameters and its HSBC account number, a branch
-- account for a transfer, suppliers, titles, and two batches:
--   3991 approved, clean, paid 14/03/2025, one lot per purpose and modality: 01 account credits (to HSBC and to
--        Bradesco, 1.234,56 with no adjustments), 01 under service 50 (a transfer to the branch), 02 payment order,
--        03 DOC, 05 savings, 07 TED, 30 an HSBC slip with a rebate and a surcharge, 31 another bank's slip with a
--        surcharge only, 34 INSS with a fine and interest (segment D);
--   3992 approved, with faults: an HSBC slip ("30") without its portfolio and a payment order ("02") without its
--        agency.
-- The demo return files erp/db/retorno/hsbc-*.ret answer batch 3991. Keys 26xxx belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (26001, 399, '0123', '4', 'HSBC Curitiba Centro');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (26002, 399, '0456', '1', 'HSBC Ponta Grossa');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
  numero_conta_hsbc, digito_conta_hsbc, nome, ativa)
VALUES (26001, 26001, 1, '0123456', '7', '01234567', 'x', 'HSBC pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
  numero_conta_hsbc, digito_conta_hsbc, nome, ativa)
VALUES (26002, 26002, 2, '0654321', '0', '06543210', '3', 'HSBC filial Ponta Grossa', 'S');

INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   identificacao_empresa, sequencial_paga_eletronico)
VALUES (26001, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '026001', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (26001, 'Cooperativa Agrícola Tibagi', 'J', '11.222.333/0001-81', 'Rua Comendador Araújo', '510', 'Batel', 'Curitiba', 'PR', '80420-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (26002, 'Antônio Ribas Mendonça', 'F', '123.456.789-09', 'Avenida Sete de Setembro, 3165 ap 12', '3165', 'Rebouças', 'Curitiba', 'PR', '80230-010');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (26003, 'Instituto Nacional do Seguro Social', 'J', '29.979.036/0001-40', 'Rua Marechal Deodoro', '135', 'Centro', 'Curitiba', 'PR', '80020-320');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (26004, 'Embalagens Guaíra Ltda', 'J', '44.555.666/0001-81', 'Rodovia do Xisto km 8', 's/n', 'Cidade Industrial', 'Araucária', 'PR', '83705-000');

-- Titles of batch 3991, paid 14/03/2025.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26101, 1, 26001, 'NF 26101', '01', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 800.00, NULL, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26102, 1, 26002, 'RPA 26102', '05', TO_DATE('21/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1234.56, NULL, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26103, 1, 26004, 'OP 26103', '04', TO_DATE('22/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 350.00, NULL, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26104, 1, 26004, 'DP-26104/25', '02', TO_DATE('23/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 2500.00, NULL, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26105, 1, 26002, 'RPA 26105', '05', TO_DATE('24/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 450.00, NULL, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26106, 1, 26001, 'NF 26106', '01', TO_DATE('25/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 9800.00, NULL, NULL, NULL, 'C');
-- 30: an HSBC slip of 1.000,00 with a rebate of 10,00 and expenses of 5,00: it carries the rebate only.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26107, 1, 26004, 'NF 26107', '04', TO_DATE('26/02/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'),
  TO_DATE('12/03/2025','DD/MM/YYYY'), 1000.00, 5.00, NULL, 10.00, 'C');
-- 31: Itaú's slip of 612,40 paid two days late with a fine of 2,00 and interest of 2,50: a surcharge only.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26108, 1, 26001, 'CT 2025/0261', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'),
  TO_DATE('12/03/2025','DD/MM/YYYY'), 612.40, NULL, 2.00, NULL, 'C');
-- 34: INSS of 02/2025, paid five days late with a fine of 30,00 and interest of 20,00 (net 1.000,00).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, abatimento, origem)
VALUES (26109, 1, 26003, 'GPS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/02/2025','DD/MM/YYYY'),
  TO_DATE('20/02/2025','DD/MM/YYYY'), 1000.00, NULL, 30.00, NULL, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, conta_corrente_hsbc, digito_conta_corrente_hsbc, codigo_compensacao, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26101, 26101, '01', '01', 399, '0123', '4', '0098765', '2', '00987652', '5', '000', 'Cooperativa Agrícola Tibagi',
  'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, conta_corrente_hsbc, digito_conta_corrente_hsbc, codigo_compensacao, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26102, 26102, '01', '01', 237, '1234', '5', '12345', '6', '000012345', ' 6', '700', 'Antônio Ribas Mendonça', 'F',
  '123.456.789-09');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, conta_corrente_hsbc, digito_conta_corrente_hsbc, codigo_compensacao, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26103, 26103, '02', '01', 399, '0456', NULL, NULL, NULL, NULL, NULL, '000', 'Embalagens Guaíra Ltda', 'J',
  '44.555.666/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, conta_corrente_hsbc, digito_conta_corrente_hsbc, codigo_compensacao, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26104, 26104, '03', '01', 341, '0321', '9', '445566', '1', '000445566', '1', '700', 'Embalagens Guaíra Ltda', 'J',
  '44.555.666/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, conta_corrente_hsbc, digito_conta_corrente_hsbc, codigo_compensacao, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26105, 26105, '05', '01', 399, '0123', '4', '0055443', '8', '00554438', '8', '000', 'Antônio Ribas Mendonça', 'F',
  '123.456.789-09');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, conta_corrente_hsbc, digito_conta_corrente_hsbc, codigo_compensacao, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26106, 26106, '07', '01', 1, '3456', 'X', '778899', '0', '000778899', '0', '018', 'Cooperativa Agrícola Tibagi', 'J',
  '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, carteira,
  nosso_numero, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26107, 26107, '30', '01', 399, '0456', '0654321', '0', 'CSB', '26107000001', '2610700000101234560654321', '4', '9',
  '1016', 1000.00, 'Embalagens Guaíra Ltda', 'J', '44.555.666/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (26108, 26108, '31', '01', 341, '1570012345678901234567890', '8', '9', '1016', 612.40, 'Cooperativa Agrícola Tibagi',
  'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
  codigo_compensacao, codigo_parametro_pag_inss)
VALUES (26109, 26109, '34', '01', 399, 'Instituto Nacional do Seguro Social', 'J', '56.565.656/0001-06', '000', '2100');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3991, 2601, 1, 26001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26101, 3991, 26101, 26101, 800.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26102, 3991, 26102, 26102, 1234.56);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26103, 3991, 26103, 26103, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26104, 3991, 26104, 26104, 2500.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26105, 3991, 26105, 26105, 450.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26106, 3991, 26106, 26106, 9800.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26107, 3991, 26107, 26107, 995.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (26108, 3991, 26108, 26108, 616.90, 2, 2.50);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (26109, 3991, 26109, 26109, 1050.00, 5, 20.00);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino,
  sequencial_conta_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, observacao)
VALUES (26150, 3991, 2, 26002, 3000.00, '01', '50', '000', 'Reforço de caixa da filial');

-- Batch 3992: an HSBC slip without its portfolio and a payment order without its agency.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (26201, 1, 26004, 'NF 26201', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 700.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (26202, 1, 26001, 'OP 26202', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 120.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, nosso_numero,
  campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido)
VALUES (26201, 26201, '30', '01', 399, '0456', '0654321', '0', '26201000001', '2620100000101234560654321', '1', '9', '1021',
  700.00, 'Embalagens Guaíra Ltda');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, razao_social_favorecido)
VALUES (26202, 26202, '02', '01', 399, '  ', 'Cooperativa Agrícola Tibagi');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3992, 2602, 1, 26001, TO_DATE('17/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26201, 3992, 26201, 26201, 700.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (26202, 3992, 26202, 26202, 120.00);
