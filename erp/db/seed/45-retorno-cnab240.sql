-- CNAB 240 return demo: a batch sent on 17/03/2025 in the CNAB 240 layout, whose items the demo return files
-- (erp/db/retorno/cnab240-*.ret, brasil-*, bradescocnab240-*, real-*) answer: account credits
-- (segment A), bank slips (J), utility bills (O) and taxes (N), and an item whose return was already applied.
-- The suppliers are those of the Bradesco PagFor demo. Keys 45xx / 45xxxx belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (4501, 756, '4501', '3', 'Sicoob Curitiba');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (4501, 4501, 1, '45012', '7', 'Sicoob pagamentos', 'S');
INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   codigo_convenio_pagamento, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, sequencial_paga_eletronico)
VALUES (4501, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '000450199', '089', '01600', 0);

-- 01: credit in a Bradesco account.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450101, 1, 2302, 'NF 45101', '01', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 1007.00, 'C');
-- 03: DOC to Itaú.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450102, 1, 2303, 'DP-4512/25', '02', TO_DATE('21/02/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 2500.00, 'C');
-- 41: TED to Banco do Brasil.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450103, 1, 2305, 'NF 45103', '01', TO_DATE('22/02/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 150.00, 'C');
-- 31: bank slips.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450104, 1, 2301, 'BL 45104', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 350.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450105, 1, 2307, 'BL 45105', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'),
  TO_DATE('24/03/2025','DD/MM/YYYY'), 612.40, 'C');
-- 11: utility bills, one of them collected by Banco Real (bar code 356...).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450106, 1, 2308, 'CONTA 03/2025', '05', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 230.15, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450107, 1, 2309, 'AGUA 03/2025', '05', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 88.40, 'C');
-- 16 and 17: a DARF and a GPS.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450108, 1, 2304, 'DARF 0561', '06', TO_DATE('10/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 1520.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450109, 1, 2304, 'GPS 2100', '06', TO_DATE('10/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 980.00, 'C');
-- 01: paid in an earlier return that the ERP already applied.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (450110, 1, 2306, 'RPA 4510', '05', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 400.00, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  codigo_compensacao, comp_tipo_servico)
VALUES (450111, 450101, '01', '00001', 237, '01234', '5', '000000012345', '6', '000', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  codigo_compensacao, comp_tipo_servico)
VALUES (450112, 450102, '03', '00001', 341, '00321', '9', '000000445566', '1', '700', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  codigo_compensacao, comp_tipo_servico)
VALUES (450113, 450103, '41', '00005', 1, '03456', 'X', '000000778899', '0', '018', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento)
VALUES (450114, 450104, '31', '00001', 237, '1234567890123456789012345', '5', '9', '1025', 350.00);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento)
VALUES (450115, 450105, '31', '00001', 341, '1090045105000000000000001', '7', '9', '1029', 612.40);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, nosso_numero)
VALUES (450116, 450106, '11', '00001', '35690450100123456700000000230150000000000001',
  TO_DATE('17/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'), '45106');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, nosso_numero)
VALUES (450117, 450107, '11', '00001', '82690000000884000970000000450107202503170001',
  TO_DATE('17/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'), '45107');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, numero_referencia_tributo)
VALUES (450118, 450108, '16', '00001', 'Darvo Comércio de Máquinas Ltda', '0561', '01', '56565656000106', '2025', '45108');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, valor_outras_entidades)
VALUES (450119, 450109, '17', '00001', 'Darvo Comércio de Máquinas Ltda', '2100', '01', '56565656000106', '2025', 0);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente)
VALUES (450120, 450110, '01', '00001', 237, '02222', '1', '000000077889', '2');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente,
  data_pagamento, situacao, nome_arquivo)
VALUES (4501, 451, 1, 4501, TO_DATE('17/03/2025','DD/MM/YYYY'), 'E', 'PG170301.REM');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450101, 4501, 450101, 450111, 1007.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450102, 4501, 450102, 450112, 2500.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450103, 4501, 450103, 450113, 150.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450104, 4501, 450104, 450114, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450105, 4501, 450105, 450115, 612.40);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450106, 4501, 450106, 450116, 230.15);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450107, 4501, 450107, 450117, 88.40);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450108, 4501, 450108, 450118, 1520.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto)
VALUES (450109, 4501, 450109, 450119, 980.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto, retorno)
VALUES (450110, 4501, 450110, 450120, 400.00, 'O');
