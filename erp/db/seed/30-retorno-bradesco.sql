-- Bradesco PagFor return demo: what the demo return files (erp/db/retorno/) point at besides the items of
-- batch 2301: an item whose return the ERP already applied, and a tracked bank slip whose title has no payment
-- item. Keys 30xx / 30xxxx belong to this file.

INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (300101, 101, 2301, 'NF 9901', '01', TO_DATE('03/02/2025','DD/MM/YYYY'), TO_DATE('07/03/2025','DD/MM/YYYY'),
  TO_DATE('07/03/2025','DD/MM/YYYY'), 410.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (300102, 101, 2307, 'BL 55900', '04', TO_DATE('28/02/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 75.25, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta)
VALUES (300101, 300101, '01', 237, '1234', '5', '0012345', '6', '1');
-- Tracked, but never put in a batch: a return line for it lists payment number 0.
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_rastreamento)
VALUES (300102, 300102, '30', 341, 'RST2503140009999');

-- A batch sent on 07/03/2025 whose return was applied: its item is closed (retorno 'O').
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente,
  data_pagamento, situacao, nome_arquivo)
VALUES (3001, 499, 101, 2371, TO_DATE('07/03/2025','DD/MM/YYYY'), 'E', 'PG070301');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, valor_bruto, retorno)
VALUES (300101, 3001, 300101, 300101, 410.00, 'O');
