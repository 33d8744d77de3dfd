-- Banco do Brasil (bank 001) and Bradesco CNAB 240 (bank 237, "CNAB 240") demo: one account of each bank with its
-- parameters, suppliers, titles of every modality the two layouts write, and four batches:
--   2371 Bradesco CNAB 240, approved, clean, paid 14/03/2025: 01 at Bradesco, 02, 03 DOC, 41 TED to a savings
--        account, 43 and 44 TEDs, 45 PIX by key, 47 PIX by QR code, 30 (tracking code) and 31 slips of Bradesco and
--        of another bank, 11 with an FGTS guide, 16, 17, 18, 21 DARJ, 22 to 24 GARE;
--   2372 Bradesco CNAB 240, approved, with a savings credit (05), a modality the layout does not write;
--   1011 Banco do Brasil, approved, clean, paid 14/03/2025: 01 (to Banco do Brasil, and TEDs of 4.999,99 and
--        5.000,00 through "018"), 02, 03 DOC, 04 salary card under 30, 05, 10, 30 and 31 under 98 (one slip with
--        no amount due 24/03/2025), 11 with the second item an FGTS guide, 16, 17, 18 with no gross revenue, 21 DARJ,
--        22 to 24 GARE;
--   1012 Banco do Brasil, approved, with the faults its checks refuse: 04 under 20, 05 under 20, 30 under 01 and
--        31 without its free field.
-- Keys 1011-1019 and 2371-2379 (batches) and 25000-25999 (everything else) belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (25001, 237, '2856', '4', 'Bradesco Batel');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (25002, 1, '3041', '7', 'Banco do Brasil Curitiba Centro');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (25001, 25001, 1, '0045871', '2', 'Bradesco pagamentos CNAB 240', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (25002, 25002, 1, '0019283', 'X', 'Banco do Brasil pagamentos', 'S');
-- Bradesco states its own layout version and density: the account leaves them empty.
INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   codigo_convenio_pagamento, sequencial_paga_eletronico)
VALUES (25001, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '765432109876', 0);
INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   codigo_convenio_pagamento, sequencial_paga_eletronico)
VALUES (25002, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '000987654', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (25001, 'Ângela Sá Rocha', 'F', '529.982.247-25', 'Rua Comendador Araújo, 143 ap 21', '143', 'Batel', 'Curitiba', 'PR', '80420-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (25002, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02', 'Rua João Bettega, 3500', '3500', 'Portão', 'Curitiba', 'PR', '81070-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (25003, 'Copel Distribuição S.A.', 'J', '04.368.898/0001-06', 'Rua José Izidoro Biazetto', '158', 'Mossunguê', 'Curitiba', 'PR', '81200-240');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (25004, 'Secretaria da Fazenda', 'J', '76.416.965/0001-21', 'Avenida Vicente Machado', '445', 'Centro', 'Curitiba', 'PR', '80420-902');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (25005, 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51', 'Rodovia do Café km 3', 's/n', 'Jardim Carvalho', 'Ponta Grossa', 'PR', '84015-000');

-- Batch 2371: Bradesco CNAB 240, every modality the layout writes.
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (2371, 2371, 1, 25001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
-- 01: a person's account at Bradesco.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25101, 1, 25001, '7781-3/1', '01', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 850.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25101, 25101, '01', '01', 237, '2856', '4', '0112233', '9', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25101, 2371, 25101, 25101, 850.0);
-- 02: a payment order to be drawn at an agency.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25102, 1, 25002, 'OP 2025/11', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 320.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25102, 25102, '02', '01', 237, '1477', '0', NULL, NULL, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25102, 2371, 25102, 25102, 320.0);
-- 03: DOC to Itaú, rebate 5,00.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, origem)
VALUES (25103, 1, 25002, 'DP-2210/25', '02', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 410.0, 5.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, tipo_conta_titulo_pagar, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25103, 25103, '03', '07', '01', 341, '0321', '9', '44556', '1', 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25103, 2371, 25103, 25103, 410.0);
-- 41: TED to a savings account at Banco do Brasil.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25104, 1, 25005, 'NF 31877', '01', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 2300.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, tipo_conta_titulo_pagar, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25104, 25104, '41', '10', '02', 1, '3041', '7', '778899', '0', 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25104, 2371, 25104, 25104, 2300.0);
-- 43: TED to a checking account at Caixa.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25105, 1, 25002, 'NF 31878', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 7800.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, tipo_conta_titulo_pagar, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25105, 25105, '43', '01', '01', 104, '0789', '1', '000123', '4', 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25105, 2371, 25105, 25105, 7800.0);
-- 44: TED to Santander.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25106, 1, 25005, 'NF 31879', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 640.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25106, 25106, '44', '05', 33, '4455', '2', '13000456', '7', 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25106, 2371, 25106, 25106, 640.0);
-- 45: PIX to a CPF key.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25107, 1, 25001, 'RPA 0320', '05', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 275.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_chave, chave_pix, informacao_pix)
VALUES (25107, 25107, '45', '01', 104, 'Ângela Sá Rocha', 'F', '529.982.247-25', '03', '52998224725', 'Reembolso de despesas de viagem');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25107, 2371, 25107, 25107, 275.0);
-- 47: PIX by QR code.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25108, 1, 25005, 'NF 31880', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 1180.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, chave_pix, pix_qrcode, informacao_pix, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25108, 25108, '47', '01', 341, 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51', '61585865000151', '00020126PIXTIBAGI31880BR5802BR', 'NF 31880', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25108, 2371, 25108, 25108, 1180.0);
-- 30: a Bradesco slip known by its tracking code.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25109, 1, 25002, 'NF 55120', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('25/03/2025','DD/MM/YYYY'), TO_DATE('25/03/2025','DD/MM/YYYY'), 512.3, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_rastreamento, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25109, 25109, '30', '01', 237, 'RB2025031200077', '2856090001234567800456710', '6', '9', '1031', 512.3, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02', 'J', '27.865.757/0001-02', 'Fundição Guaíra Ltda', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25109, 2371, 25109, 25109, 512.3);
-- 31: a Bradesco slip with its portfolio, own number and account.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25110, 1, 25005, 'NF 55121', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('25/03/2025','DD/MM/YYYY'), TO_DATE('25/03/2025','DD/MM/YYYY'), 1290.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, carteira, nosso_numero, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25110, 25110, '31', '01', '09', '00012345678', '2856090001234567800456710', '2', '9', '1031', 1290.0, 'J', '61.585.865/0001-51', 'Madeireira Tibagi Ltda', 237, '2856', '4', '0045999', '1', 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25110, 2371, 25110, 25110, 1290.0);
-- 31: an Itaú slip paid with a fine of 3,00.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (25111, 1, 25002, 'CT 2025/0310', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'), 760.0, 3.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25111, 25111, '31', '01', 341, '1570098765432101234567890', '5', '9', '1024', 760.0, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02', 'F', '529.982.247-25', 'Ângela Sá Rocha', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25111, 2371, 25111, 25111, 763.0);
-- 11: an electricity bill.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25112, 1, 25003, 'LUZ 03/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 980.15, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, nosso_numero, razao_social_favorecido)
VALUES (25112, 25112, '11', '01', '83640000009801500481003456789012345678901234', TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 'UC 4471-2', 'Copel Distribuição S.A.');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25112, 2371, 25112, 25112, 980.15);
-- 11: an FGTS guide, with its segment W.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25113, 1, 25004, 'FGTS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 4310.77, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, razao_social_favorecido, pagamento_fgts, codigo_receita_tributo, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25113, 25113, '11', '01', '85800000043107701791234567890123456789012345', TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 'Caixa FGTS', 1, '0115', 'FGTS2025020001', '000451122', '07', 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25113, 2371, 25113, 25113, 4310.77);
-- 16: DARF with a fine of 12,00 and interest.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (25114, 1, 25004, 'DARF 5952/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 2100.0, 12.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, numero_referencia_tributo, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25114, 25114, '16', '01', '5952', '20250228', '00000000000012345', 1.0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (25114, 2371, 25114, 25114, 2116.0, 4.0);
-- 17: GPS.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25115, 1, 25004, 'GPS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 1930.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25115, 25115, '17', '01', '2100', '022025', 130.0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25115, 2371, 25115, 25115, 1930.0);
-- 18: DARF Simples, 9.000,00 on a gross revenue of 180.000,00.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25116, 1, 25004, 'SIMPLES 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 9000.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, valor_receita_bruta_acumulada, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25116, 25116, '18', '01', '6106', '20250228', 180000.0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25116, 2371, 25116, 25116, 9000.0);
-- 21: DARJ.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (25117, 1, 25004, 'DARJ 1234567890123456', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 615.4, 6.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25117, 25117, '21', '01', '0512', '202502', '12.345.678', 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (25117, 2371, 25117, 25117, 623.8, 2.4);
-- 22: GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25118, 1, 25004, 'GARE 22/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 1450.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25118, 25118, '22', '01', '0462', '022025', '110.042.490.114', '1234567890123', '0000000000001', 0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25118, 2371, 25118, 25118, 1450.0);
-- 23: GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25119, 1, 25004, 'GARE 23/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 388.1, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25119, 25119, '23', '01', '0462', '022025', '110.042.490.114', '1234567890123', '0000000000001', 0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25119, 2371, 25119, 25119, 388.1);
-- 24: GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25120, 1, 25004, 'GARE 24/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 2210.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25120, 25120, '24', '01', '0462', '022025', '110.042.490.114', '1234567890123', '0000000000001', 0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25120, 2371, 25120, 25120, 2210.0);
-- Batch 2372: a savings credit, which the Bradesco CNAB 240 layout does not write.
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (2372, 2372, 1, 25001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
-- 05: a savings account at Bradesco.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25151, 1, 25001, 'RPA 0321', '05', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 190.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25151, 25151, '05', '01', 237, '2856', '4', '0556677', '3', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25151, 2372, 25151, 25151, 190.0);
-- Batch 1011: Banco do Brasil, every modality the layout writes.
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (1011, 1011, 1, 25002, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
-- 01: an account at Banco do Brasil ("000" whatever its clearing code).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25201, 1, 25001, '9001-2/1', '01', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 700.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25201, 25201, '01', '01', '018', 1, '3041', '7', '0334455', '6', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25201, 1011, 25201, 25201, 700.0);
-- 01: a TED of 4.999,99 to Itaú, which goes through "700".
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25202, 1, 25002, 'NF 41001', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 4999.99, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25202, 25202, '01', '01', '018', 341, '0321', '9', '44556', '1', 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25202, 1011, 25202, 25202, 4999.99);
-- 01: a TED of 5.000,00 to Caixa, which keeps "018".
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25203, 1, 25005, 'NF 41002', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 5000.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25203, 25203, '01', '01', '018', 104, '0789', '1', '000123', '4', 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25203, 1011, 25203, 25203, 5000.0);
-- 02: a payment order.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25204, 1, 25002, 'OP 2025/12', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 150.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25204, 25204, '02', '01', '700', 1, '3041', '7', NULL, NULL, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25204, 1011, 25204, 25204, 150.0);
-- 03: DOC to Santander; the agency digit is left blank.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, origem)
VALUES (25205, 1, 25005, 'DP-3301/25', '02', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 830.0, 10.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25205, 25205, '03', '01', '700', 33, '4455', '2', '13000456', '7', 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25205, 1011, 25205, 25205, 830.0);
-- 04: a salary card, under salaries (30).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25206, 1, 25001, 'FOLHA 03/2025', '05', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 2450.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25206, 25206, '04', '30', '000', 1, '3041', '7', '0998877', '1', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25206, 1011, 25206, 25206, 2450.0);
-- 05: a savings account.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25207, 1, 25001, 'RPA 0401', '05', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 95.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25207, 25207, '05', '01', '000', 1, '3041', '7', '0556677', '3', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25207, 1011, 25207, 25207, 95.0);
-- 10: a payment order at the disposal of the payee: no account.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25208, 1, 25002, 'OP 2025/13', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 260.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25208, 25208, '10', '01', '000', 1, '3041', '7', NULL, NULL, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25208, 1011, 25208, 25208, 260.0);
-- 30: a Banco do Brasil slip, under various payments (98).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25209, 1, 25002, 'NF 66101', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('26/03/2025','DD/MM/YYYY'), TO_DATE('26/03/2025','DD/MM/YYYY'), 318.2, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, nosso_numero, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25209, 25209, '30', '98', 1, '28561230000045', '0000000002856123000004517', '4', '9', '1032', 318.2, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02', 'J', '27.865.757/0001-02', 'Fundição Guaíra Ltda', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25209, 1011, 25209, 25209, 318.2);
-- 31: an Itaú slip with interest of 1,20.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25210, 1, 25005, 'NF 66102', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('19/03/2025','DD/MM/YYYY'), TO_DATE('19/03/2025','DD/MM/YYYY'), 905.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25210, 25210, '31', '98', 341, '1570012345678901234567891', '7', '9', '1025', 905.0, 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51', 'F', '529.982.247-25', 'Ângela Sá Rocha', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (25210, 1011, 25210, 25210, 906.2, 1.2);
-- 31: a Bradesco slip with no amount on it, due 24/03/2025 (factor 1030 after the restart).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25211, 1, 25005, 'NF 66103', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'), 444.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (25211, 25211, '31', '98', 237, '2856090007654321000456710', '1', '9', '1030', 0, 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51', 'J', '61.585.865/0001-51', 'Madeireira Tibagi Ltda', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25211, 1011, 25211, 25211, 444.0);
-- 11: a water bill.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25212, 1, 25003, 'AGUA 03/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 211.35, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, nosso_numero, razao_social_favorecido)
VALUES (25212, 25212, '11', '01', '82650000002113500481004567890123456789012345', TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 'MATR 88123', 'Companhia de Saneamento do Paraná');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25212, 1011, 25212, 25212, 211.35);
-- 11: the second item, an FGTS guide, with its segment W.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25213, 1, 25004, 'FGTS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 3120.45, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto, razao_social_favorecido, pagamento_fgts, codigo_receita_tributo, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25213, 25213, '11', '01', '85890000031204501791234567890123456789012345', TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 'Caixa FGTS', 1, '0115', 'FGTS2025020002', '000452233', '11', 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25213, 1011, 25213, 25213, 3120.45);
-- 16: DARF with fine, interest and other entities.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (25214, 1, 25004, 'DARF 0561/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 1800.0, 9.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, numero_referencia_tributo, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25214, 25214, '16', '01', '0561', '20250228', '12345678901234567', 3.0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (25214, 1011, 25214, 25214, 1818.0, 6.0);
-- 17: GPS.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25215, 1, 25004, 'GPS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 1500.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25215, 25215, '17', '01', '2100', '022025', 100.0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25215, 1011, 25215, 25215, 1500.0);
-- 18: DARF Simples with no gross revenue: zeros in its percentage.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25216, 1, 25004, 'SIMPLES 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 420.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, valor_receita_bruta_acumulada, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25216, 25216, '18', '01', '6106', '20250228', 0, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25216, 1011, 25216, 25216, 420.0);
-- 21: DARJ.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (25217, 1, 25004, 'DARJ 6543210987654321', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 532.0, 5.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25217, 25217, '21', '01', '0512', '202502', '87.654.321', 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, valor_mora)
VALUES (25217, 1011, 25217, 25217, 538.5, 1.5);
-- 22: GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25218, 1, 25004, 'GARE 22/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 980.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25218, 25218, '22', '01', '0462', '022025', '110.042.490.114', '9876543210123', '0000000000002', 0.5, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25218, 1011, 25218, 25218, 980.0);
-- 23: GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25219, 1, 25004, 'GARE 23/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 245.6, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25219, 25219, '23', '01', '0462', '022025', '110.042.490.114', '9876543210123', '0000000000002', 0.5, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25219, 1011, 25219, 25219, 245.6);
-- 24: GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25220, 1, 25004, 'GARE 24/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 1333.33, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_receita_tributo, exercicio, inscricao_estadual_tributo, codigo_divida_ativa, numero_parcela_notificacao, valor_outras_entidades, nome_contribuinte, tipo_contribuinte, id_contribuinte)
VALUES (25220, 25220, '24', '01', '0462', '022025', '110.042.490.114', '9876543210123', '0000000000002', 0.5, 'Darvo Comércio de Máquinas Ltda', '02', '56.565.656/0001-06');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25220, 1011, 25220, 25220, 1333.33);
-- Batch 1012: the faults the Banco do Brasil checks refuse, one per item.
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (1012, 1012, 1, 25002, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
-- 04 under supplier payments (20): a salary card only pays salaries.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25251, 1, 25001, 'RPA 0501', '05', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 120.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25251, 25251, '04', '20', '000', 1, '3041', '7', '0998877', '1', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25251, 1012, 25251, 25251, 120.0);
-- 05 under supplier payments (20).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25252, 1, 25001, 'RPA 0502', '05', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'), 130.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25252, 25252, '05', '20', '000', 1, '3041', '7', '0556677', '3', 'Ângela Sá Rocha', 'F', '529.982.247-25');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25252, 1012, 25252, 25252, 130.0);
-- 30 under 01: a slip is a various payment (98).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25253, 1, 25002, 'NF 66201', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('26/03/2025','DD/MM/YYYY'), TO_DATE('26/03/2025','DD/MM/YYYY'), 140.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25253, 25253, '30', '01', 1, '0000002856123000004599', '4', '9', '1032', 140.0, 'Fundição Guaíra Ltda', 'J', '27.865.757/0001-02');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25253, 1012, 25253, 25253, 140.0);
-- 31 without its free field.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (25254, 1, 25005, 'NF 66202', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('26/03/2025','DD/MM/YYYY'), TO_DATE('26/03/2025','DD/MM/YYYY'), 150.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (25254, 25254, '31', '98', 341, '7', '9', '1032', 150.0, 'Madeireira Tibagi Ltda', 'J', '61.585.865/0001-51');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (25254, 1012, 25254, 25254, 150.0);
