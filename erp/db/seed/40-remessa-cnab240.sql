-- FEBRABAN CNAB 240 demo (bank 756, "CNAB 240"): the paying company's account with its parameters, suppliers,
-- titles of every modality family the layout writes, and four batches:
--   4001 approved, clean, paid 14/03/2025, one lot per modality and purpose:
--        01 account credits (a person's title and a transfer between the group's accounts), 03 DOC with a rebate,
--        a percentage discount and a daily discount, 11 a utility bill and an FGTS guide, 16 DARF, 17 GPS,
--        18 DARF Simples (one with no gross revenue), 30 a slip of the same bank, 31 a slip of another bank with
--        surcharges and one with no amount on it due after 22/02/2025, 41 TED to a savings account, 43 TED;
--   4002 approved, clean, a PIX batch of the same payment date (its file is the day's second);
--   4003 approved, with faults: a modality the layout writes nothing for, and an item without a purpose.
-- Keys 40xx / 40xxxx belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (4001, 756, '3069', '0', 'Sicoob Metropolitana');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (4002, 756, '4117', '2', 'Sicoob Campos Gerais');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (4001, 4001, 1, '0012345', '5', 'Sicoob pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (4002, 4002, 2, '0054321', '0', 'Sicoob filial Ponta Grossa', 'S');

INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   codigo_convenio_pagamento, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, sequencial_paga_eletronico)
VALUES (4001, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '000123456789', '089', '01600', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (4001, 'José Araújo Filho', 'F', '123.456.789-09', 'Rua Marechal Deodoro, 630 sala 4', '630', 'Centro Cívico', 'Curitiba', 'PR', '80010-010');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (4002, 'Metalúrgica Pinhão Ltda', 'J', '11.222.333/0001-81', 'Avenida das Araucárias', '1500', 'Cidade Industrial', 'São José dos Pinhais', 'pr', '83005-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (4003, 'Companhia de Saneamento do Paraná', 'J', '76.484.013/0001-45', 'Rua Engenheiros Rebouças', '1376', 'Rebouças', 'Curitiba', 'PR', '80215-900');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (4004, 'Receita Federal do Brasil', 'J', '00.394.460/0058-87', 'Esplanada dos Ministérios', 's/n', 'Zona Cívico-Administrativa', 'Brasília', 'DF', '70048-900');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (4005, 'Distribuidora Erva-Mate Ltda', 'J', '44.555.666/0001-81', 'Rua "Quinze" de Novembro', '15', 'Centro', 'Ponta Grossa', 'PR', '84010-020');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (4006, 'Transportadora Iguaçu Ltda', 'J', '33.300.044/0001-96', 'Rodovia BR-277 km 12', 's/n', 'Orleans', 'Curitiba', 'PR', '81200-000');

-- Titles of batch 4001.
-- 01: a person's account at the same bank; the title number is numeric once "-" and "/" are gone.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400101, 1, 4001, '4587-1/2', '01', TO_DATE('10/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1000.00, 'C');
-- 03: DOC to Itaú; rebate 10,00, 5 % discount until 20/03 and a daily discount of 1,00 until the due date 20/03:
-- deductions 10,00 + 10,00 + 7 x 1,00 = 27,00.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, desconto, tipo_desconto, desconto_diario,
  data_desconto1, origem)
VALUES (400102, 1, 4002, 'DP-7781/25', '02', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 200.00, 10.00, 5, 'P', 1.00, TO_DATE('20/03/2025','DD/MM/YYYY'), 'C');
-- 11: a water bill, and an FGTS guide (segment W follows its segment O).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400103, 1, 4003, 'AGUA 03/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 123.45, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400104, 1, 4004, 'FGTS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1234.56, 'C');
-- 16: DARF with fine 10,00, interest 5,00 and 2,00 to other entities.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (400105, 1, 4004, 'DARF 0561/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 1500.00, 10.00, 'C');
-- 17: GPS with 80,00 to other entities.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400106, 1, 4004, 'GPS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 880.00, 'C');
-- 18: DARF Simples, 15.000,00 on a gross revenue of 250.000,00 (0600 ten-thousandths), and one with no revenue.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400107, 1, 4004, 'SIMPLES 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 15000.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400108, 1, 4004, 'SIMPLES 01/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 350.00, 'C');
-- 30: a slip of the same bank (756).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400109, 1, 4005, 'NF 55001', '04', TO_DATE('28/02/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 430.50, 'C');
-- 31: Itaú's slip of 612,40 paid with fine 2,00, expenses 1,50 and slip fee 2,50 (additions 6,00).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, multa, despesas, origem)
VALUES (400110, 1, 4006, 'CT 2025/0042', '04', TO_DATE('04/03/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'),
  TO_DATE('12/03/2025','DD/MM/YYYY'), 612.40, 2.00, 1.50, 'C');
-- 31: Bradesco's slip with no amount on it, due 24/03/2025: the factor restarts at 1000 (1030).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400112, 1, 4005, 'NF 55002', '04', TO_DATE('04/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'),
  TO_DATE('24/03/2025','DD/MM/YYYY'), 350.00, 'C');
-- 41: TED to a savings account at Banco do Brasil; 43: TED to a checking account at Caixa.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400113, 1, 4005, 'NF 88120', '01', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1500.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400114, 1, 4006, 'CT 2025/0043', '03', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 12000.00, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, comp_tipo_servico, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido)
VALUES (400101, 400101, '01', '01', 756, '3069', '0', '0098765', '1', '000', '20', 'José Araújo Filho', 'F', '123.456.789-09');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, comp_tipo_servico, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido)
VALUES (400102, 400102, '03', '05', 341, '0321', '9', '445566', '1', '700', '20', 'Metalúrgica Pinhão Ltda', 'J', '11.222.333/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, nosso_numero, razao_social_favorecido)
VALUES (400103, 400103, '11', '01', '82690000001234500481000123456789012345678901', TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 'CONTA 03/2025', 'Companhia de Saneamento do Paraná');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, razao_social_favorecido,
  pagamento_fgts, numero_lacre_conect_social, digito_lacre_conect_social)
VALUES (400104, 400104, '11', '01', '85860000012345601791234567890123456789012345', TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 'Caixa FGTS', 1, '123456789', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio,
  numero_referencia_tributo, valor_outras_entidades)
VALUES (400105, 400105, '16', '01', 'Darvo Comércio de Máquinas Ltda', '0561', '02', '56.565.656/0001-06', '20250228',
  '12345678901234567', 2.00);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio,
  valor_outras_entidades)
VALUES (400106, 400106, '17', '01', 'Darvo Comércio de Máquinas Ltda', '2100', '02', '56.565.656/0001-06', '022025', 80.00);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio,
  valor_receita_bruta_acumulada)
VALUES (400107, 400107, '18', '01', 'Darvo Comércio de Máquinas Ltda', '6106', '02', '56.565.656/0001-06', '20250228', 250000.00);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio,
  valor_receita_bruta_acumulada)
VALUES (400108, 400108, '18', '01', 'Darvo Comércio de Máquinas Ltda', '6106', '02', '56.565.656/0001-06', '20250131', 0);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador,
  razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (400109, 400109, '30', '01', 756, '1306901123456700001234567', '3', '9', '1026', 430.50,
  'Distribuidora Erva-Mate Ltda', 'J', '44.555.666/0001-81', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda',
  'J', '44.555.666/0001-81', 'Distribuidora Erva-Mate Ltda');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento,
  taxa_boleto, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador,
  razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (400110, 400110, '31', '01', 341, '1570012345678901234567890', '8', '9', '1018', 612.40, 2.50,
  'Transportadora Iguaçu Ltda', 'J', '33.300.044/0001-96', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda',
  'F', '987.654.321-00', 'Maria Antônia Gonçalves');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, carteira, nosso_numero, campo_livre, digito_codigo_barra, codigo_indice,
  fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
  tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (400112, 400112, '31', '01', 237, '09', '12345678901', '1234091234567890100543210', '4', '9', '1030', 0,
  'Distribuidora Erva-Mate Ltda', 'J', '44.555.666/0001-81', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda',
  'J', '44.555.666/0001-81', 'Distribuidora Erva-Mate Ltda');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, tipo_conta_titulo_pagar, codigo_compensacao, comp_tipo_servico, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (400113, 400113, '41', '10', 1, '3456', 'X', '778899', '0', '02', '018', '20', 'Distribuidora Erva-Mate Ltda', 'J',
  '44.555.666/0001-81');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, tipo_conta_titulo_pagar, codigo_compensacao, comp_tipo_servico, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (400114, 400114, '43', '01', 104, '0789', '1', '000123', '4x', '01', '018', '20', 'Transportadora Iguaçu Ltda', 'J',
  '33.300.044/0001-96');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (4001, 701, 1, 4001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400101, 4001, 400101, 400101, 1000.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (400102, 4001, 400102, 400102, 200.00, 1.50);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400103, 4001, 400103, 400103, 123.45);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400104, 4001, 400104, 400104, 1234.56);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (400105, 4001, 400105, 400105, 1517.00, 5.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400106, 4001, 400106, 400106, 880.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400107, 4001, 400107, 400107, 15000.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400108, 4001, 400108, 400108, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400109, 4001, 400109, 400109, 430.50);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso)
VALUES (400110, 4001, 400110, 400110, 618.40, 2);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400112, 4001, 400112, 400112, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400113, 4001, 400113, 400113, 1500.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400114, 4001, 400114, 400114, 12000.00);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino,
  sequencial_conta_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, observacao)
VALUES (400111, 4001, 2, 4002, 5000.00, '01', '01', '000', 'Reforço de caixa da filial');

-- Batch 4002: PIX, the same payment date.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400201, 1, 4001, 'RPA 0316', '05', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 300.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, comp_tipo_servico, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, tipo_chave, chave_pix)
VALUES (400201, 400201, '01', '01', 756, '3069', '0', '0098765', '1', '000', '20', 'José Araújo Filho', 'F', '123.456.789-09',
  '03', '12345678909');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (4002, 702, 1, 4001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 1);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400201, 4002, 400201, 400201, 300.00);

-- Batch 4003: a PIX transfer item (a modality this layout writes nothing for) and an account credit without a purpose.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400301, 1, 4002, 'NF 90001', '04', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 700.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (400302, 1, 4006, 'NF 90002', '04', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('17/03/2025','DD/MM/YYYY'),
  TO_DATE('17/03/2025','DD/MM/YYYY'), 800.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, tipo_chave, chave_pix)
VALUES (400301, 400301, '45', '01', 341, '02', '11222333000181');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
  digito_conta_corrente, codigo_compensacao, comp_tipo_servico, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido)
VALUES (400302, 400302, '01', NULL, 104, '0789', '1', '000123', '4', '000', '20', 'Transportadora Iguaçu Ltda', 'J',
  '33.300.044/0001-96');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (4003, 703, 1, 4001, TO_DATE('17/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400301, 4003, 400301, 400301, 700.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (400302, 4003, 400302, 400302, 800.00);
