-- Itaú demo (bank 341): the company's account at Itaú with its parameters, suppliers, titles of every modality the
-- layout writes and a transfer, in two batches:
--   3411 approved, clean, paid 14/03/2025, one lot per modality and purpose: 01 credits at Itaú (account 12345-6)
--        and at two other banks (account digits of two characters and of one), 02 and 10 payment orders at Itaú,
--        03 DOC, 05 savings, 06 a credit two days late, 07 and 41 TEDs, 43 to the same holder, 45 a PIX by key,
--        47 a PIX by QR code, 60 a credit at Itaú, 30 an Itaú slip with fine and interest, 31 a Bradesco slip with a
--        daily discount, 13, 19 and 28 bills by their typeable line, 17 GPS, 16 DARF, 18 DARF Simples (one without
--        gross revenue), 22 ICMS with phone and fees, 25 IPVA with a rebate, 27 DPVAT with a discount, and a
--        transfer between the group's accounts (01 with purpose 05);
--   3412 approved, with faults: a blank service type, a "13" without typeable line, modality "99", a transfer
--        without purpose.
-- The return files erp/db/retorno/itau-*.ret answer batch 3411. Keys 3411-3419 (batches) and 34xxx belong to
-- this file.

INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '06', 'Crédito em conta (DOC/TED)' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '06');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '10', 'Ordem de pagamento' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '10');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '13', 'Concessionárias' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '13');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '19', 'Tributos municipais' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '19');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '22', 'GARE ICMS' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '22');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '25', 'IPVA' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '25');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '27', 'DPVAT' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '27');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '28', 'Tributos por linha digitável' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '28');
INSERT INTO darvo_fin.modalidade_pagamento (codigo_modalidade, descricao)
SELECT '60', 'Cartão salário' FROM dual
 WHERE NOT EXISTS (SELECT 1 FROM darvo_fin.modalidade_pagamento WHERE codigo_modalidade = '60');

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (34001, 341, '0912', '3', 'Itaú Curitiba Centro');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (34002, 341, '1500', '0', 'Itaú Ponta Grossa');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (34001, 34001, 1, '45678', '4', 'Itaú pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (34002, 34002, 2, '34567', '8', 'Itaú filial Ponta Grossa', 'S');
INSERT INTO darvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno, sequencial_paga_eletronico)
VALUES (34001, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34001, 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28', 'Avenida do Estado, 4500', '4500', 'Cambuci', 'São Paulo', 'SP', '01516-000', 'financeiro@ferragenspaulistas.com.br', '(11) 3322-4455');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34002, 'Ana Conceição Araújo', 'F', '340.010.001-30', 'Rua Brigadeiro Franco, 1200 apto 31', '1200', 'Mercês', 'Curitiba', 'pr', '80430-210', 'ana.araujo@exemplo.com.br', NULL);
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34003, 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42', 'Rodovia do Xisto, km 12', 's/n', 'Cidade Industrial', 'Curitiba', 'PR', '81460-000', NULL, NULL);
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34004, 'Concessionárias de Curitiba', 'J', '34.003.000/0001-67', 'Rua José Loureiro, 195', '195', 'Centro', 'Curitiba', 'PR', '80010-000', NULL, NULL);
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34005, 'Receita Federal do Brasil', 'J', '34.004.000/0001-81', 'Esplanada dos Ministérios', 's/n', 'Zona Cívico-Administrativa', 'Brasília', 'DF', '70048-900', NULL, NULL);
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34006, 'Secretaria da Fazenda do Paraná', 'J', '34.005.000/0001-04', 'Avenida Vicente Machado, 445', '445', 'Centro', 'Curitiba', 'PR', '80420-902', 'gare@fazenda.pr.gov.br', '(41) 3235-8000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (34007, 'Departamento de Trânsito do Paraná', 'J', '34.006.000/0001-10', 'Avenida Victor Ferreira do Amaral, 2940', '2940', 'Capão da Imbuia', 'Curitiba', 'PR', '82800-900', NULL, NULL);

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3411, 3411, 1, 34001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3412, 3412, 1, 34001, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A', 0);

-- Titles of batch 3411 with their modalities and items.
-- 01: a credit at Itaú, account 12345-6 (24-43: zero, agency, blank, seven zeros, account, blank, digit).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34101, 1, 34001, 'NF 3401', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 1000.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34101, 34101, '01', '01', 341, '1234', '5', '12345', '6', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34101, 3411, 34101, 34101, 1000.0);
-- 01: a credit at Bradesco whose account digit has two characters.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34102, 1, 34002, 'RPA 0341', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 750.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34102, 34102, '01', '01', 237, '3456', '7', '0098765', '1X', 'Ana Conceição Araújo', 'F', '340.010.001-30');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34102, 3411, 34102, 34102, 750.0);
-- 01: a credit at Banco do Brasil whose account digit has one character (a blank before it).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34103, 1, 34003, 'NF 88120', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 1250.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34103, 34103, '01', '01', 1, '3041', '7', '778899', '0', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34103, 3411, 34103, 34103, 1250.0);
-- 02: a payment order at Itaú: no account.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34104, 1, 34001, 'NF 3402', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 320.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34104, 34104, '02', '01', 341, '0567', '1', '', '', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34104, 3411, 34104, 34104, 320.0);
-- 03: a DOC to Santander.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34105, 1, 34003, 'NF 88121', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 480.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34105, 34105, '03', '01', 33, '3003', '5', '013000123', '7', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34105, 3411, 34105, 34105, 480.0);
-- 05: savings at Caixa.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34106, 1, 34002, 'RPA 0342', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 210.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34106, 34106, '05', '01', 104, '0789', '1', '00012345', '0', 'Ana Conceição Araújo', 'F', '340.010.001-30');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34106, 3411, 34106, 34106, 210.0);
-- 06: a credit at Itaú with the fine and the interest of two days late (the A carries the paid value).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (34107, 1, 34001, 'NF 3403', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 640.0, 12.8, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34107, 34107, '06', '01', 341, '1500', '0', '54321', '9', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (34107, 3411, 34107, 34107, 653.6, 2, 0.8);
-- 07: a TED to Bradesco.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34108, 1, 34003, 'NF 88122', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 5200.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34108, 34108, '07', '01', 237, '3456', '7', '0098765', '3', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34108, 3411, 34108, 34108, 5200.0);
-- 10: a payment order at Itaú: no account.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34109, 1, 34001, 'NF 3404', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 95.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34109, 34109, '10', '01', 341, '0912', '3', '77777', '1', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34109, 3411, 34109, 34109, 95.0);
-- 41: a TED to another holder at Banco do Brasil.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34110, 1, 34003, 'NF 88123', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 7300.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34110, 34110, '41', '01', 1, '3041', '7', '112233', '4', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34110, 3411, 34110, 34110, 7300.0);
-- 43: a TED to the same holder at Santander.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34111, 1, 34001, 'NF 3405', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 860.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34111, 34111, '43', '01', 33, '4004', '1', '013000456', '2', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34111, 3411, 34111, 34111, 860.0);
-- 45: a PIX transfer by key (e-mail), the payee's ISPB.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34112, 1, 34002, 'RPA 0343', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 150.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_chave, chave_pix, codigo_ispb)
VALUES (34112, 34112, '45', '01', 237, 'Ana Conceição Araújo', 'F', '340.010.001-30', '02', 'ana.araujo@exemplo.com.br', '60746948');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34112, 3411, 34112, 34112, 150.0);
-- 47: a PIX by QR code: A, B, J with its bar code all zeros, J-52 with the code and the key.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34113, 1, 34003, 'NF 88124', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 389.9, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_ispb, chave_pix, pix_qrcode, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador)
VALUES (34113, 34113, '47', '01', 260, '0001', '0', '12345678', '9', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42', '18236120', '34002000000152', '00020126360014BR.GOV.BCB.PIX0114340020000001525204000053039865406389.905802BR5925DISTRIBUIDORA CURITIBANA6008CURITIBA62070503***6304A1B2', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34113, 3411, 34113, 34113, 389.9);
-- 60: a credit at Itaú.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34114, 1, 34001, 'NF 3406', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 1100.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34114, 34114, '60', '01', 341, '0912', '3', '65432', '1', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34114, 3411, 34114, 34114, 1100.0);
-- 30: an Itaú slip two days late: fine 8,61 and interest 0,57 (J 130-144 carries both).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (34115, 1, 34001, 'NF 3407', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'), TO_DATE('12/03/2025','DD/MM/YYYY'), 430.5, 8.61, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, valor_documento, campo_livre, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (34115, 34115, '30', '01', 341, '7', '1010', 430.5, '1570012345678901234567890', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda', 'J', '34.001.000/0001-28', 'Ferragens Paulistas Ltda');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (34115, 3411, 34115, 34115, 439.68, 2, 0.57);
-- 31: a Bradesco slip paid early with a daily discount of 0,50 for the 7 days to 20/03: paid 608,90, document 612,40; its drawer a person.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, desconto_diario, origem)
VALUES (34116, 1, 34003, 'CT 2025/0314', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 612.4, 0.5, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, digito_codigo_barra, fator_vencimento, valor_documento, campo_livre, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (34116, 34116, '31', '01', 237, '2', '1016', 612.4, '0901234567890123456789012', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42', 'J', '56.565.656/0001-06', 'Darvo Comércio de Máquinas Ltda', 'F', '340.030.003-90', 'Antônia Gonçalves');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34116, 3411, 34116, 34116, 608.9);
-- 13: an electricity bill by its typeable line.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34117, 1, 34004, 'CONTA 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'), 123.45, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, linha_digitavel_boleto, nome_contribuinte)
VALUES (34117, 34117, '13', '01', '836900000012345004810001234567890123456789012345', 'Copel Distribuição S.A.');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34117, 3411, 34117, 34117, 123.45);
-- 19: an Itaú-collected bill (the return reads agency and account from its line).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34118, 1, 34004, 'CONTA 03/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('19/03/2025','DD/MM/YYYY'), TO_DATE('19/03/2025','DD/MM/YYYY'), 88.9, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, linha_digitavel_boleto, nome_contribuinte)
VALUES (34118, 34118, '19', '01', '341910912304567890123456789012345678901234567890', 'Sanepar Saneamento');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34118, 3411, 34118, 34118, 88.9);
-- 28: a municipal tax by its typeable line.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34119, 1, 34004, 'IPTU 2025/01', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 412.3, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, linha_digitavel_boleto, nome_contribuinte)
VALUES (34119, 34119, '28', '01', '816500000041230012345678901234567890123456789012', 'Prefeitura de Curitiba');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34119, 3411, 34119, 34119, 412.3);
-- 17: GPS five days late: fine 17,60 and interest 4,40 (additions 22,00).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (34120, 1, 34005, 'GPS 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('07/03/2025','DD/MM/YYYY'), TO_DATE('07/03/2025','DD/MM/YYYY'), 880.0, 17.6, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_parametro_pag_inss, exercicio)
VALUES (34120, 34120, '17', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '2100', '022025');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (34120, 3411, 34120, 34120, 902.0, 5, 4.4);
-- 16: DARF five days late: fine 30,00 and interest 7,50.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (34121, 1, 34005, 'DARF 0561/02', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('07/03/2025','DD/MM/YYYY'), TO_DATE('07/03/2025','DD/MM/YYYY'), 1500.0, 30.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, exercicio, numero_referencia_tributo)
VALUES (34121, 34121, '16', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '0561', '28022025', '12345678901234567');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (34121, 3411, 34121, 34121, 1537.5, 5, 7.5);
-- 18: DARF Simples, 15.000,00 of a gross revenue of 240.000,00: 0625 ten-thousandths.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34122, 1, 34005, 'SIMPLES 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 15000.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, exercicio, valor_receita_bruta_acumulada)
VALUES (34122, 34122, '18', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '6106', '28022025', 240000.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34122, 3411, 34122, 34122, 15000.0);
-- 18: DARF Simples without gross revenue: zeros.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34123, 1, 34005, 'SIMPLES 01/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 350.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, exercicio, valor_receita_bruta_acumulada)
VALUES (34123, 34123, '18', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '6106', '31012025', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34123, 3411, 34123, 34123, 350.0);
-- 22: ICMS three days late (fine 55,00, interest 11,00), the supplier's phone and fees of 25,00 in its B.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (34124, 1, 34006, 'GARE 02/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('11/03/2025','DD/MM/YYYY'), TO_DATE('11/03/2025','DD/MM/YYYY'), 2750.0, 55.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, inscricao_estadual_tributo, exercicio, valor_honorario)
VALUES (34124, 34124, '22', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '0462', '110.042.490.114', '022025', 25.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (34124, 3411, 34124, 34124, 2816.0, 3, 11.0);
-- 25: IPVA with a rebate of 92,50: the lot trailer sums the deductions.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, origem)
VALUES (34125, 1, 34007, 'IPVA 2025 AYZ1C23', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 1850.0, 92.5, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, exercicio, unidade_federativa, codigo_municipio, renavam, placa, numero_parcela_notificacao)
VALUES (34125, 34125, '25', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '2025', 'PR', '4106902', '00123456789', 'AYZ1C23', '1');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34125, 3411, 34125, 34125, 1757.5);
-- 27: DPVAT with a discount of 5,00 until the payment date: its deductions stay out of the lot trailer.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, tipo_desconto, data_desconto1, origem)
VALUES (34126, 1, 34007, 'DPVAT 2025 AYZ1C23', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'), 101.16, 5.0, 'V', TO_DATE('14/03/2025','DD/MM/YYYY'), 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, exercicio, unidade_federativa, codigo_municipio, renavam, placa, numero_parcela_notificacao)
VALUES (34126, 34126, '27', '01', 'Darvo Comércio de Máquinas Ltda', '2', '56.565.656/0001-06', '2025', 'PR', '4106902', '98765432101', 'AYZ1C23', '0');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34126, 3411, 34126, 34126, 96.16);
-- The transfer to the group's account at Itaú Ponta Grossa.
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino, sequencial_conta_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, observacao)
VALUES (34127, 3411, 2, 34002, 4000.0, '01', '05', '000', 'Reforço de caixa da filial');

-- Batch 3412: faults the checks list, so the batch is cancelled.
-- A blank service type.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34131, 1, 34001, 'NF 3450', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 90.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34131, 34131, '01', '  ', 341, '1234', '5', '12345', '6', 'Ferragens Paulistas Ltda', 'J', '34.001.000/0001-28');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34131, 3412, 34131, 34131, 90.0);
-- 13 without its typeable line.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34132, 1, 34004, 'CONTA 04/2025', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'), 60.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte)
VALUES (34132, 34132, '13', '01', 'Copel Distribuição S.A.');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34132, 3412, 34132, 34132, 60.0);
-- A modality the layout has no record for.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (34133, 1, 34003, 'NF 88200', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'), 75.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (34133, 34133, '99', '01', 237, '3456', '7', '0098765', '3', 'Distribuidora Curitibana de Aço S.A.', 'J', '34.002.000/0001-42');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (34133, 3412, 34133, 34133, 75.0);
-- A transfer without purpose.
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino, sequencial_conta_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, observacao)
VALUES (34134, 3412, 2, 34002, 300.0, '01', NULL, '000', 'Sem finalidade');
