-- Safra (bank 422, "CNAB 400") and Citibank (bank 745) demo: each paying account with its parameters, suppliers,
-- titles and batches:
--   4221 Safra, approved, clean, paid 14/03/2025: CC to a company (title "12-3/4"), DOC, TED to a person named as
--        the favoured party, "C", CHQ, a COB slip of 90,00 paid with a rebate of 10,00, a CAB slip without its
--        document value (its surcharge is not written), and a transfer to the branch by TED.
--   7451 Citibank, approved, clean, paid 14/03/2025: a credit at Citibank (745), a TED to Bradesco whose payee's
--        CNPJ is written with punctuation, a cashier's cheque ("073") to branch 012, a slip of 100,00 by its
--        typeable line paid 90,00 with a rebate of 10,00, and a transfer to the Safra branch account;
--   7452 Citibank, approved, with faults: a "073" without its branch, and a transfer without a modality.
-- The demo return file erp/db/retorno/safra-pagamentos.ret answers batch 4221. Keys 4221-4229, 7451-7459
-- (batches) and 28xxx belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (28001, 422, '02150', '1', 'Safra Curitiba');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (28002, 745, '0001', '0', 'Citibank Paulista');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (28003, 422, '03300', '7', 'Safra Ponta Grossa');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (28001, 28001, 1, '0045678', '3', 'Safra pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (28002, 28002, 1, '30012345', '6', 'Citibank pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (28003, 28003, 2, '0098877', '1', 'Safra filial Ponta Grossa', 'S');

-- Safra measures its records as "CNAB 400"; Citibank's must not say "CNAB 240", or its records are measured as such.
INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   identificacao_empresa, sequencial_paga_eletronico)
VALUES (28001, 'CNAB 400', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '42201500', 0);
INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   identificacao_empresa, sequencial_paga_eletronico)
VALUES (28002, 'CNAB 600', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', NULL, 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (28001, 'Metalúrgica Iguaçu Ltda', 'J', '11.222.333/0001-81', 'Rua Emiliano Perneta', '680', 'Centro', 'Curitiba', 'PR', '80420-080');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (28002, 'Transportes Campos Gerais S.A.', 'J', '44.555.666/0001-81', 'Avenida Visconde de Taunay', '1200', 'Ronda', 'Ponta Grossa', 'PR', '84051-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (28003, 'Escritório Contábil Araucária', 'J', '29.979.036/0001-40', 'Rua Marechal Floriano', '45', 'Centro', 'Araucária', 'PR', '83702-000');

-- ---- Batch 4221 (Safra). ----
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28101, 1, 28001, '12-3/4', '01', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1500.00, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28102, 1, 28002, 'CT-e 28102', '04', TO_DATE('21/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 2750.40, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28103, 1, 28003, 'RPA 28103', '05', TO_DATE('22/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 800.00, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28104, 1, 28001, 'NF 28104', '01', TO_DATE('23/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 320.00, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28105, 1, 28002, 'NF 28105', '01', TO_DATE('24/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 410.00, NULL, NULL, 'C');
-- COB: a slip of 100,00 paid with a rebate of 10,00 (nominal 100,00, 90,00 paid).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28106, 1, 28001, 'NF 28106', '04', TO_DATE('25/02/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'),
  TO_DATE('12/03/2025','DD/MM/YYYY'), 100.00, NULL, 10.00, 'C');
-- CAB without its document value: its expenses of 5,00 are not written.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28107, 1, 28002, 'NF 28107', '04', TO_DATE('26/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 260.00, 5.00, NULL, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  indicativo_forma_pagamento, codigo_ispb)
VALUES (28101, 28101, 'CC', 237, '1234', '5', '0012345', '6', '01', '60746948');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  indicativo_forma_pagamento, codigo_ispb)
VALUES (28102, 28102, 'DOC', 341, '0321', '9', '445566', '1', '01', '60701190');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  indicativo_forma_pagamento, codigo_ispb, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (28103, 28103, 'TED', 104, '0371', '2', '00098765', '4', '01', '00360305', 'Júlia Kowalski Prado', 'F',
  '123.456.789-09');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  indicativo_forma_pagamento, codigo_ispb)
VALUES (28104, 28104, 'C', 422, '02150', '1', '0077665', '0', '01', '58160789');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  indicativo_forma_pagamento)
VALUES (28105, 28105, 'CHQ', '02');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, nosso_numero, valor_documento, codigo_barra_boleto, indicativo_forma_pagamento)
VALUES (28106, 28106, 'COB', 341, '000000000000000000012345', 100.00, '34191101600000100001090000123450123456789012', '03');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, nosso_numero, valor_documento, codigo_barra_boleto, indicativo_forma_pagamento)
VALUES (28107, 28107, 'CAB', 237, '0000000000000002810700', 0, '23799101600000260002810700000000000000000000', '03');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (4221, 2801, 1, 28001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28101, 4221, 28101, 28101, 1500.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28102, 4221, 28102, 28102, 2750.40);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28103, 4221, 28103, 28103, 800.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28104, 4221, 28104, 28104, 320.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28105, 4221, 28105, 28105, 410.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28106, 4221, 28106, 28106, 90.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28107, 4221, 28107, 28107, 265.00);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino,
  sequencial_conta_destino, valor, modalidade_pagamento, observacao)
VALUES (28150, 4221, 2, 28003, 5000.00, 'TED', 'Reforço de caixa da filial');

-- ---- Batches 7451 and 7452 (Citibank). Every title names its favoured party, which the layout writes. ----
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28201, 1, 28001, 'NF 28201', '01', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1200.00, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28202, 1, 28002, 'CT-e 28202', '04', TO_DATE('21/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 3480.75, NULL, NULL, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28203, 1, 28003, 'RPA 28203', '05', TO_DATE('22/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 640.00, NULL, NULL, 'C');
-- A slip of 100,00 paid with a rebate of 10,00: 100,00 written as its nominal amount, 90,00 paid.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28204, 1, 28001, 'NF 28204', '04', TO_DATE('25/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 100.00, NULL, 10.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, origem)
VALUES (28211, 1, 28003, 'RPA 28211', '05', TO_DATE('22/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 310.00, NULL, NULL, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (28201, 28201, '01', 745, '0001', '0', '30098765', '2', '000', 'Metalúrgica Iguaçu Ltda', 'J', '11222333000181');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (28202, 28202, '41', 237, '1234', '5', '0012345', '6', '018', 'Transportes Campos Gerais S.A.', 'J',
  '44.555.666/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_filial, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (28203, 28203, '073', '012', 'Escritório Contábil Araucária', 'J', '29979036000140');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, valor_documento, linha_digitavel_boleto, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido)
VALUES (28204, 28204, '31', 341, 100.00, '34191090080012345678901234567890110160000010000', 'Metalúrgica Iguaçu Ltda', 'J',
  '11222333000181');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (28211, 28211, '073', 'Escritório Contábil Araucária', 'J', '29979036000140');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (7451, 2851, 1, 28002, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28201, 7451, 28201, 28201, 1200.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28202, 7451, 28202, 28202, 3480.75);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28203, 7451, 28203, 28203, 640.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28204, 7451, 28204, 28204, 90.00);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino,
  sequencial_conta_destino, valor, modalidade_pagamento, codigo_compensacao, observacao)
VALUES (28250, 7451, 2, 28003, 2500.00, '43', '018', 'Reforço de caixa da filial');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (7452, 2852, 1, 28002, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (28211, 7452, 28211, 28211, 310.00);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino,
  sequencial_conta_destino, valor, modalidade_pagamento, codigo_compensacao, observacao)
VALUES (28251, 7452, 2, 28003, 800.00, '  ', '018', 'Transferência sem modalidade');
