-- Santander demo (bank 033): a company named "João" with its Santander account and parameters, suppliers, and
-- titles of every modality the layout writes, in two batches:
--   3311 approved, clean, paid 15/12/2025, one lot per modality and purpose: 01 account credits (two, one with
--        fine and interest on arrears: document value 100,00 of 102,50), 01 with purpose 05 a transfer between the
--        group's accounts, 03 DOC with a 10 % discount ("P"), 05 savings with a rebate and a discount, 10 with a
--        daily discount, 20 with expenses and a fine, 30 and 31 slips (J and J-52), 35 an order of credit (I),
--        17 GPS, 16 DARF with fine and interest, 18 DARF Simples (one without gross revenue), 22 and 23 state
--        taxes, 24 to 27 vehicle taxes, 11 a utility bill;
--   3312 approved, with faults: a "13" without digitable line, a blank service type, modality "99", a transfer
--        without purpose.
-- The return files erp/db/retorno/santander-*.ret answer batch 3311. Keys 24xxx belong to this file.

INSERT INTO darvo_fis.empresa (codigo_empresa, razao_social, cidade) VALUES (24001, 'João Ferragens e Ferramentas Ltda', 'São Paulo');
UPDATE darvo_fis.empresa SET cnpj = '24.000.000/0001-50', tipo_inscricao = 2, endereco = 'Avenida Paulista, 1000',
  bairro = 'Bela Vista', uf = 'SP', cep = '01310-100' WHERE codigo_empresa = 24001;

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (24001, 33, '3003', '5', 'Santander Paulista');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (24002, 33, '4004', '1', 'Santander Ponta Grossa');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (24001, 24001, 24001, '013000123', '7', 'Santander pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (24002, 24002, 2, '013000456', '2', 'Santander filial Ponta Grossa', 'S');
INSERT INTO darvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno, identificacao_empresa, codigo_convenio_santander, sequencial_paga_eletronico)
VALUES (24001, 'CNAB 240', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '24001777', '0333003000024001777', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24001, 'João da Silva Araújo', 'F', '240.010.001-21', 'Rua da Consolação, 200 apto 12', '200', 'Consolação', 'São Paulo', 'SP', '01301-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24002, 'Maria Conceição Ribeiro', 'F', '240.020.002-57', 'Rua Augusta, 1500', '1500', 'Cerqueira César', 'São Paulo', 'sp', '01304-001');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24003, 'Ferragens São João Ltda', 'J', '24.004.000/0001-28', 'Avenida do Estado, 4500', '4500', 'Cambuci', 'São Paulo', 'SP', '01516-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24004, 'Distribuidora Paulistana de Aço S.A.', 'J', '24.005.000/0001-42', 'Rodovia Anhanguera km 25', 's/n', 'Perus', 'São Paulo', 'SP', '05276-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24005, 'Receita Federal do Brasil', 'J', '24.006.000/0001-67', 'Esplanada dos Ministérios', 's/n', 'Zona Cívico-Administrativa', 'Brasília', 'DF', '70048-900');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24006, 'Secretaria da Fazenda de São Paulo', 'J', '24.007.000/0001-81', 'Avenida Rangel Pestana, 300', '300', 'Sé', 'São Paulo', 'SP', '01017-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24007, 'Departamento Estadual de Trânsito', 'J', '24.008.000/0001-04', 'Rua João Brícola, 32', '32', 'Centro', 'São Paulo', 'SP', '01014-010');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24008, 'Eletropaulo Energia S.A.', 'J', '24.009.000/0001-10', 'Avenida Marcos Penteado, 939', '939', 'Tamboré', 'Barueri', 'SP', '06460-040');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (24009, 'Cooperativa Agrícola Tietê', 'J', '24.010.000/0001-30', 'Estrada Velha de Itu, 12', '12', 'Jardim Tietê', 'Itu', 'SP', '13300-000');

-- Titles of batch 3311.
-- 01: a person's Santander account, three days late: fine 2,00 and interest 0,50 on 100,00 (paid 102,50).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (24101, 24001, 24001, 'NF 1201', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('12/12/2025','DD/MM/YYYY'), TO_DATE('12/12/2025','DD/MM/YYYY'), 100.0, 2.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, observacao_pagfor)
VALUES (24101, 24101, '01', '01', 33, '2001', '3', '01005678', '9', '000', 'João da Silva Araújo', 'F', '240.010.001-21', 'Serviços de manutenção de dezembro');
-- 01: a second credit in the same lot.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24102, 24001, 24002, 'RPA 0088', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 850.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24102, 24102, '01', '01', 33, '1002', '0', '01002233', '4', '000', 'Maria Conceição Ribeiro', 'F', '240.020.002-57');
-- 03: DOC to Itaú with a 10 % discount until 20/12 and no rebate: the discount is the rebate, 25,00 of 250,00.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, tipo_desconto, data_desconto1, origem)
VALUES (24103, 24001, 24003, 'DP-4410/25', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('20/12/2025','DD/MM/YYYY'), TO_DATE('20/12/2025','DD/MM/YYYY'), 250.0, 10, 'P', TO_DATE('20/12/2025','DD/MM/YYYY'), 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24103, 24103, '03', '01', 341, '0321', '9', '445566', '1X', '700', 'Ferragens São João Ltda', 'J', '24.004.000/0001-28');
-- 05: savings at Caixa with a rebate of 15,00 and a discount of 5,00 valid on the payment date.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, abatimento, desconto, tipo_desconto, data_desconto1, origem)
VALUES (24104, 24001, 24002, 'RPA 0089', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 400.0, 15.0, 5.0, 'V', TO_DATE('15/12/2025','DD/MM/YYYY'), 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24104, 24104, '05', '01', 104, '0789', '1', '00012345', '0', '018', 'Maria Conceição Ribeiro', 'F', '240.020.002-57');
-- 10: a daily discount of 1,00 up to the original due date 20/12.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, desconto_diario, origem)
VALUES (24105, 24001, 24004, 'NF 77120', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('20/12/2025','DD/MM/YYYY'), TO_DATE('20/12/2025','DD/MM/YYYY'), 1200.0, 1.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24105, 24105, '10', '01', 237, '3456', '7', '0098765', '3', '018', 'Distribuidora Paulistana de Aço S.A.', 'J', '24.005.000/0001-42');
-- 20: expenses 4,00 and, one day late, the fine 1,00 as interest.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, origem)
VALUES (24106, 24001, 24004, 'NF 77121', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('14/12/2025','DD/MM/YYYY'), TO_DATE('14/12/2025','DD/MM/YYYY'), 500.0, 4.0, 1.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24106, 24106, '20', '01', 1, '1234', '5', '0011223', '6', '018', 'Distribuidora Paulistana de Aço S.A.', 'J', '24.005.000/0001-42');
-- 30: a Santander slip.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24107, 24001, 24003, 'NF 55310', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 430.5, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_barra_boleto, linha_digitavel_boleto, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (24107, 24107, '30', '01', 33, '03398135000000430509123456700000123456780101', '03399.12347 56700.000120 34567.801014 8 13500000043050', 'Ferragens São João Ltda', 'J', '24.004.000/0001-28', 'J', '24.000.000/0001-50', 'João Ferragens e Ferramentas Ltda', 'J', '24.004.000/0001-28', 'Ferragens São João Ltda');
-- 31: Itaú's slip of 612,40 paid two days late with expenses 1,50 and fine 2,00; its drawer is a person.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, origem)
VALUES (24108, 24001, 24004, 'CT 2025/0912', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('13/12/2025','DD/MM/YYYY'), TO_DATE('13/12/2025','DD/MM/YYYY'), 612.4, 1.5, 2.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_barra_boleto, linha_digitavel_boleto, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador)
VALUES (24108, 24108, '31', '01', 341, '34191135100000612401570012345678901234567890', '34191.57001 23456.789013 23456.789010 1 13510000061240', 'Distribuidora Paulistana de Aço S.A.', 'J', '24.005.000/0001-42', 'J', '24.000.000/0001-50', 'João Ferragens e Ferramentas Ltda', 'F', '240.030.003-82', 'Antônia Gonçalves');
-- 35: an order of credit (segment I).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24109, 24001, 24009, 'CONTRATO 17/2025', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 3000.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24109, 24109, '35', '01', 'Cooperativa Agrícola Tietê', 'J', '24.010.000/0001-30');
-- 17: GPS; its contributor type is stored with a leading blank.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24110, 24001, 24005, 'GPS 11/2025', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('19/12/2025','DD/MM/YYYY'), TO_DATE('19/12/2025','DD/MM/YYYY'), 880.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, exercicio)
VALUES (24110, 24110, '17', '01', 'João Ferragens e Ferramentas Ltda', ' 1', '24.000.000/0001-50', '2100', '112025');
-- 16: DARF five days late: fine 30,00 and interest 7,50.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (24111, 24001, 24005, 'DARF 0561/11', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('10/12/2025','DD/MM/YYYY'), TO_DATE('10/12/2025','DD/MM/YYYY'), 1500.0, 30.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, numero_referencia_tributo)
VALUES (24111, 24111, '16', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '0561', '12345678901234567');
-- 18: DARF Simples, 15.000,00 on a gross revenue of 240.000,00 (0625 ten-thousandths).
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24112, 24001, 24005, 'SIMPLES 11/2025', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('19/12/2025','DD/MM/YYYY'), TO_DATE('19/12/2025','DD/MM/YYYY'), 15000.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, valor_receita_bruta_acumulada)
VALUES (24112, 24112, '18', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '6106', 240000.0);
-- 18: DARF Simples without gross revenue: the percentage is zeros.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24113, 24001, 24005, 'SIMPLES 10/2025', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('19/12/2025','DD/MM/YYYY'), TO_DATE('19/12/2025','DD/MM/YYYY'), 350.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, valor_receita_bruta_acumulada)
VALUES (24113, 24113, '18', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '6106', 0);
-- 22: ICMS by GARE.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24114, 24001, 24006, 'GARE 11/2025', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('20/12/2025','DD/MM/YYYY'), TO_DATE('20/12/2025','DD/MM/YYYY'), 2750.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, inscricao_estadual_tributo, exercicio)
VALUES (24114, 24114, '22', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '046-2', '110.042.490.114', '2025');
-- 23: a tax in the state's active debt, ten days late: fine 19,60 and interest 9,80.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, multa, origem)
VALUES (24115, 24001, 24006, 'DIVIDA 2024/03', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('05/12/2025','DD/MM/YYYY'), TO_DATE('05/12/2025','DD/MM/YYYY'), 980.0, 19.6, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, inscricao_estadual_tributo, codigo_divida_ativa, exercicio, numero_parcela_notificacao)
VALUES (24115, 24115, '23', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '1321', '110.042.490.114', '1.234.567.890-12', '2024', '000000000003');
-- 24: IPVA.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24116, 24001, 24007, 'IPVA 2025 FJA1B23', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 1850.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, exercicio, renavam, novo_renavam, unidade_federativa, codigo_municipio, placa, numero_parcela_notificacao)
VALUES (24116, 24116, '24', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '2025', '00123456789', '00123456789', 'SP', '3550308', 'FJA1B23', NULL);
-- 25: licensing, its third installment.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24117, 24001, 24007, 'LIC 2025 EZB9C87', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 160.72, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, exercicio, renavam, novo_renavam, unidade_federativa, codigo_municipio, placa, numero_parcela_notificacao)
VALUES (24117, 24117, '25', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '2025', '98765432101', '98765432101', 'SP', '3550308', 'EZB9C87', '3');
-- 26: DPVAT, with the vehicle's withdrawal.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24118, 24001, 24007, 'DPVAT 2025 FJA1B23', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 68.1, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, exercicio, renavam, novo_renavam, unidade_federativa, codigo_municipio, placa, numero_parcela_notificacao)
VALUES (24118, 24118, '26', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '2025', '00123456789', '00123456789', 'SP', '3550308', 'FJA1B23', NULL);
-- 27: IPVA and licensing together.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24119, 24001, 24007, 'IPVA+LIC 2025 GHK4D56', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), TO_DATE('15/12/2025','DD/MM/YYYY'), 101.16, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, nome_contribuinte, tipo_contribuinte, id_contribuinte, exercicio, renavam, novo_renavam, unidade_federativa, codigo_municipio, placa, numero_parcela_notificacao)
VALUES (24119, 24119, '27', '01', 'João Ferragens e Ferramentas Ltda', '02', '24.000.000/0001-50', '2025', '55512312399', '55512312399', 'SP', '3550308', 'GHK4D56', NULL);
-- 11: an electricity bill.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24120, 24001, 24008, 'CONTA 11/2025', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('18/12/2025','DD/MM/YYYY'), TO_DATE('18/12/2025','DD/MM/YYYY'), 123.45, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_barra_boleto, nome_contribuinte, razao_social_favorecido)
VALUES (24120, 24120, '11', '01', '83690000001234500481000123456789012345678901', 'Eletropaulo Energia S.A.', 'Eletropaulo Energia S.A.');

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3311, 3311, 24001, 24001, TO_DATE('15/12/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (24101, 3311, 24101, 24101, 102.5, 3, 0.5);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24102, 3311, 24102, 24102, 850.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24103, 3311, 24103, 24103, 250.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24104, 3311, 24104, 24104, 400.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24105, 3311, 24105, 24105, 1200.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso)
VALUES (24106, 3311, 24106, 24106, 505.0, 1);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24107, 3311, 24107, 24107, 430.5);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso)
VALUES (24108, 3311, 24108, 24108, 615.9, 2);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24109, 3311, 24109, 24109, 3000.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24110, 3311, 24110, 24110, 880.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (24111, 3311, 24111, 24111, 1537.5, 5, 7.5);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24112, 3311, 24112, 24112, 15000.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24113, 3311, 24113, 24113, 350.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24114, 3311, 24114, 24114, 2750.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (24115, 3311, 24115, 24115, 1009.4, 10, 9.8);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24116, 3311, 24116, 24116, 1850.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24117, 3311, 24117, 24117, 160.72);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24118, 3311, 24118, 24118, 68.1);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24119, 3311, 24119, 24119, 101.16);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24120, 3311, 24120, 24120, 123.45);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino, sequencial_conta_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, observacao)
VALUES (24121, 3311, 2, 24002, 5000.0, '01', '05', '000', 'Reforço de caixa da filial');

-- Batch 3312: faults the checks list, so the batch is cancelled.
-- 13 without its digitable line.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24131, 24001, 24003, 'NF 55400', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('16/12/2025','DD/MM/YYYY'), TO_DATE('16/12/2025','DD/MM/YYYY'), 210.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, razao_social_favorecido)
VALUES (24131, 24131, '13', '01', 33, 'Ferragens São João Ltda');
-- A blank service type.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24132, 24001, 24001, 'NF 1250', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('16/12/2025','DD/MM/YYYY'), TO_DATE('16/12/2025','DD/MM/YYYY'), 90.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24132, 24132, '01', '  ', 33, '2001', '3', '01005678', '9', '000', 'João da Silva Araújo', 'F', '240.010.001-21');
-- A modality the layout has no record for.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (24133, 24001, 24004, 'NF 77300', '04', TO_DATE('01/12/2025','DD/MM/YYYY'), TO_DATE('16/12/2025','DD/MM/YYYY'), TO_DATE('16/12/2025','DD/MM/YYYY'), 75.0, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (24133, 24133, '99', '01', 237, '3456', '7', '0098765', '3', '018', 'Distribuidora Paulistana de Aço S.A.', 'J', '24.005.000/0001-42');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix)
VALUES (3312, 3312, 24001, 24001, TO_DATE('16/12/2025','DD/MM/YYYY'), 'A', 0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24131, 3312, 24131, 24131, 210.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24132, 3312, 24132, 24132, 90.0);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (24133, 3312, 24133, 24133, 75.0);
-- A transfer without purpose.
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino, sequencial_conta_destino, valor, modalidade_pagamento, finalidade_doc, codigo_compensacao, observacao)
VALUES (24134, 3312, 2, 24002, 300.0, '01', NULL, '000', 'Sem finalidade');
