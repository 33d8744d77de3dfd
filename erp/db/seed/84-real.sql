-- Banco Real demo (bank 356): the paying company's account with its parameters, suppliers, titles and two batches:
--   3561 approved, clean, paid 14/03/2025: 01 a credit, 20 a credit under version "010", 31 a slip with no amount
--        due after 22/02/2025, 11 an FGTS guide, 17 GPS, 18 DARF Simples with no gross revenue, 23 GARE, 26 licensing;
--   3562 approved, with a fault: a "19" tax that the layout has no record for.
-- Keys 3561-3569 (batches) and 27xxx belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (27001, 356, '1234', '5', 'Real Paulista');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (27001, 27001, 1, '7654321', '9', 'Real pagamentos', 'S');

INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   codigo_convenio_pagamento, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, sequencial_paga_eletronico)
VALUES (27001, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', NULL, '040', '00000', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (27001, 'Gráfica Paulistana Ltda', 'J', '11.222.333/0001-81', 'Rua da Consolação', '930', 'Consolação', 'São Paulo', 'SP', '01302-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (27002, 'Fazenda do Estado de São Paulo', 'J', '46.377.222/0001-29', 'Avenida Rangel Pestana', '300', 'Sé', 'São Paulo', 'SP', '01017-000');

-- 01 credit with a rebate; 20 credit; 31 slip without an amount (factor from the due date 24/03/2025).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, origem)
VALUES (27001, 1, 27001, 'NF 3561-1', '01', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1000.00, 25.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27002, 1, 27001, 'NF 3561-2', '01', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 450.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27003, 1, 27001, 'NF 3561-3', '04', TO_DATE('04/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'),
  TO_DATE('24/03/2025','DD/MM/YYYY'), 350.00, 'C');
-- 11 FGTS; 17 GPS; 18 DARF Simples without gross revenue; 23 GARE; 26 licensing.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27004, 1, 27002, 'FGTS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 987.65, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27005, 1, 27002, 'GPS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 880.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27006, 1, 27002, 'SIMPLES 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 350.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27007, 1, 27002, 'GARE 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 2100.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27008, 1, 27002, 'LIC 2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 160.22, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (27001, 27001, '01', '01', 356, '1234', '5', '0098765', '12', '000', 'Gráfica Paulistana Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (27002, 27002, '20', '01', 341, '0321', '9', '445566', '1', '018', 'Gráfica Paulistana Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, nosso_numero, campo_livre, digito_codigo_barra, fator_vencimento, valor_documento,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (27003, 27003, '31', '01', 237, '12345678901', '1234091234567890100543210', '4', '1030', 0,
  'Gráfica Paulistana Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_barra_boleto, razao_social_favorecido, pagamento_fgts, codigo_receita_tributo, tipo_contribuinte,
  id_contribuinte, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social)
VALUES (27004, 27004, '11', '01', '85860000009876501791234567890123456789012345', 'Caixa FGTS', 1, '0115', '01',
  '56.565.656/0001-06', '1234567890123456', '123456789', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio)
VALUES (27005, 27005, '17', '01', 'Darvo Comércio de Máquinas Ltda', '2100', '02', '56.565.656/0001-06', '022025');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio,
  valor_receita_bruta_acumulada)
VALUES (27006, 27006, '18', '01', 'Darvo Comércio de Máquinas Ltda', '6106', '02', '56.565.656/0001-06', '20250228', 0);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio,
  inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao)
VALUES (27007, 27007, '23', '01', 'Darvo Comércio de Máquinas Ltda', '0462', '02', '56.565.656/0001-06', '022025',
  '110.042.490.114', '0', '12-3');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, renavam,
  unidade_federativa, codigo_municipio, placa, numero_parcela_notificacao)
VALUES (27008, 27008, '26', '01', 'Darvo Comércio de Máquinas Ltda', '0001', '02', '56.565.656/0001-06', '2025',
  '123456789', 'SP', '71072', 'ABC1D23', '1');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3561, 356, 1, 27001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27001, 3561, 27001, 27001, 975.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27002, 3561, 27002, 27002, 450.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27003, 3561, 27003, 27003, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27004, 3561, 27004, 27004, 987.65);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27005, 3561, 27005, 27005, 880.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27006, 3561, 27006, 27006, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27007, 3561, 27007, 27007, 2100.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27008, 3561, 27008, 27008, 160.22);

-- Batch 3562: a "19" tax, which the layout has no record for.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (27021, 1, 27002, 'TRIB 19', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 75.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte)
VALUES (27021, 27021, '19', '01', 'Darvo Comércio de Máquinas Ltda', '1234', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3562, 357, 1, 27001, TO_DATE('17/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (27021, 3562, 27021, 27021, 75.00);
