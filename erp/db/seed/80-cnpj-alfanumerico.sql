-- Alphanumeric CNPJs (issued since July 2026: letters in the first twelve places, two numeric check digits):
--   supplier 9101 '12.ABC.345/01DE-35', and beneficiaries whose CNPJs are stored in lower case;
--   9101 approved Bradesco PagFor batch: a DOC to that supplier, and a credit to a beneficiary 'da.rvo.000/0001-08';
--   9111 approved CNAB 240 batch: a DOC to that supplier, and a slip whose payee is 'ab1cd2ef000170' and whose
--        drawer is the supplier;
--   customer 9121 'AB.1CD.2EF/0001-70' on invoice 9121 (one title).
-- Keys 91xx / 91xxxx belong to this file.

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (9101, 'Cooperativa Nova Era de Laticínios', 'J', '12.ABC.345/01DE-35', 'Rua das Hortênsias', '77', 'Centro', 'Castro', 'PR', '84165-000');

-- Bradesco PagFor batch 9101.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (910101, 1, 9101, 'NF 7001', '02', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 640.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (910102, 1, 2301, 'NF 10301', '02', TO_DATE('04/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1250.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  finalidade_doc, tipo_conta_titulo_pagar)
VALUES (910101, 910101, '03', 341, '0321', '9', '667788', '2', '01', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (910102, 910102, '01', 237, '1234', '5', '0033445', '7', '1', 'Darvo Robótica Ltda', 'J', 'da.rvo.000/0001-08');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao)
VALUES (9101, 591, 1, 2371, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (910101, 9101, 910101, 910101, 640.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (910102, 9101, 910102, 910102, 1250.00);

-- CNAB 240 batch 9111.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (911101, 1, 9101, 'NF 7002', '02', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 880.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (911102, 1, 9101, 'BL 7003', '04', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 415.30, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, comp_tipo_servico, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido)
VALUES (911101, 911101, '03', '05', 341, '0321', '9', '667788', '2', '700', '20', 'Cooperativa Nova Era de Laticínios', 'J',
  '12.ABC.345/01DE-35');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador,
  razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (911102, 911102, '31', '01', 341, '1570012345678901234567890', '8', '9', '1026', 415.30,
  'Laticínios AB Ltda', 'J', 'ab1cd2ef000170', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda',
  'J', '12.ABC.345/01DE-35', 'Cooperativa Nova Era de Laticínios');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (9111, 791, 1, 4001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (911101, 9111, 911101, 911101, 880.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (911102, 9111, 911102, 911102, 415.30);

-- A customer with an alphanumeric CNPJ and its invoice 9121 (one title, Bradesco collection).
INSERT INTO darvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
  bairro, cidade, uf, cep)
VALUES (9121, 'Laticínios AB Ltda', 'J', 'AB.1CD.2EF/0001-70', '9055443322', 'Rua Sete de Setembro', '410', 'Centro',
  'Carambeí', 'PR', '84145-000');
INSERT INTO darvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,
  data_emissao, data_saida, valor_total, sequencial_romaneio, sequencial_pedido)
VALUES (9121, 1, 9121, '1', 9121, TO_DATE('12/03/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'),
  1980.00, NULL, NULL);
INSERT INTO darvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  codigo_representante, codigo_banco, codigo_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
  valor, desconto, data_desconto, abatimento, taxa_mora, situacao, situacao_duplicata, data_baixa)
VALUES (912101, 1, '9121/1', 9121, 15, 237, 4, TO_DATE('12/03/2025','DD/MM/YYYY'), TO_DATE('11/04/2025','DD/MM/YYYY'),
  TO_DATE('11/04/2025','DD/MM/YYYY'), 1980.00, NULL, NULL, NULL, 0.0033, 'A', 'G', NULL);
INSERT INTO darvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (912101, 9121);
