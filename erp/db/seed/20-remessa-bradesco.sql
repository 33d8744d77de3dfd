-- Bradesco PagFor (bank 237, "CNAB 500") demo: the paying company's account with its parameters, suppliers,
-- titles of every modality the layout writes, and three batches:
--   2301 approved, clean: modalities 01, 02, 03, 05, 07, 08, 30 and 31 with bank 237 and with other banks, a
--        beneficiary, a transfer between the group's accounts, titles with surcharges, a rebate and discounts;
--   2302 approved, clean, same payment date (its file takes the next remittance number);
--   2303 approved, with faults: a settled title, an invalid CNPJ and a bad bar code.
-- Keys 23xx / 23xxxx belong to this file.

INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (2371, 237, '1234', '5', 'Bradesco Paulista');
INSERT INTO darvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (2372, 237, '4321', '0', 'Bradesco Campinas');

INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (2371, 2371, 1, '12345', '6', 'Bradesco pagamentos', 'S');
INSERT INTO darvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome, ativa)
VALUES (2372, 2372, 2, '98765', '4', 'Bradesco filial Campinas', 'S');

INSERT INTO darvo_fin.parametro_pagamento_eletronico
  (sequencial_conta_corrente, leiaute_pagfor, diretorio_arquivo_remessa, diretorio_arquivo_retorno,
   identificacao_empresa, conta_complementar, sequencial_paga_eletronico)
VALUES (2371, 'CNAB 500', '/tmp/darvo/remessa/', '/tmp/darvo/retorno/', '00098765', '1234567', 0);

INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2301, 'Indústria Ração Boa Vista Ltda', 'J', '11.222.333/0001-81', 'Rua das Acácias', '100', 'Centro', 'São Paulo', 'SP', '01310-100');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2302, 'João Conceição da Silva', 'F', '123.456.789-09', 'Avenida Brasil, 2500 apto 31', '2500', 'Jardim América', 'Ribeirão Preto', 'SP', '14020-260');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2303, 'Comércio de Peças São José Ltda', 'J', '60.470.190/0001-32', 'Rua São José', '45', 'Vila Nova', 'Campinas', 'SP', '13015-002');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2304, 'Transportes Irmãos Ávila Ltda', 'J', '33.300.044/0001-96', 'Rodovia Anhanguera km 102', 's/n', 'Distrito Industrial', 'Sumaré', 'SP', '13171-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2305, 'Papelaria Estrela D''Alva Ltda', 'J', '44.555.666/0001-81', 'Praça "Quinze" de Novembro', '15', 'Centro', 'Santos', 'SP', '11010-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2306, 'Maria Antônia Gonçalves', 'F', '987.654.321-00', 'Rua Tiradentes', '12', 'Centro', 'Jundiaí', 'SP', '13201-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2307, 'Gráfica Horizonte Ltda', 'J', '77.888.999/0001-81', 'Rua Voluntários da Pátria', '780', 'Santana', 'São Paulo', 'SP', '02011-000');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2308, 'Serviços Ômega Ltda', 'J', '12.345.678/0001-00', 'Rua Augusta', '1500', 'Consolação', 'São Paulo', 'SP', '01304-001');
INSERT INTO darvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
VALUES (2309, 'Distribuidora Ipê Amarelo Ltda', 'J', '12.121.212/0001-06', 'Avenida dos Ipês', '3300', 'Parque Industrial', 'Limeira', 'SP', '13480-000');

-- Titles of batch 2301.
-- 01: a person's Bradesco account; expenses 5,00 + fine 2,00 (3 days late): additions 7,00.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, multa, mora_diaria, origem)
VALUES (230101, 1, 2302, '4587-1/2', '01', TO_DATE('10/02/2025','DD/MM/YYYY'), TO_DATE('11/03/2025','DD/MM/YYYY'),
  TO_DATE('11/03/2025','DD/MM/YYYY'), 1000.00, 5.00, 2.00, 0.50, 'C');
-- 02: payment order at a Bradesco agency.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230102, 1, 2301, 'NF 10234', '01', TO_DATE('14/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 2500.00, 'C');
-- 03: DOC to Itaú; rebate 10,00 and 5 % discount until 20/03 on 200,00, plus expenses 3,00: deductions 20,00 only.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, abatimento, desconto, tipo_desconto, data_desconto1, origem)
VALUES (230103, 1, 2303, 'DP-7781/25', '02', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('25/03/2025','DD/MM/YYYY'),
  TO_DATE('25/03/2025','DD/MM/YYYY'), 200.00, 3.00, 10.00, 5, 'P', TO_DATE('20/03/2025','DD/MM/YYYY'), 'C');
-- 05: savings account of a beneficiary; daily discount 1,00 until the original due date 18/03.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, desconto_diario, origem)
VALUES (230104, 1, 2306, 'RPA 0315', '05', TO_DATE('03/03/2025','DD/MM/YYYY'), TO_DATE('18/03/2025','DD/MM/YYYY'),
  TO_DATE('18/03/2025','DD/MM/YYYY'), 805.00, 1.00, 'C');
-- 07: TED CIP to Banco do Brasil.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230105, 1, 2305, 'NF 88120', '01', TO_DATE('20/02/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 1500.00, 'C');
-- 08: TED STR to Caixa; a title that came from the leasing module (origin "L").
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230106, 1, 2304, 'CT 2025/0042', '03', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 12000.00, 'L');
-- 30: tracked bank slip of another bank.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230107, 1, 2307, 'BL 55001', '04', TO_DATE('28/02/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 430.50, 'C');
-- 30: tracked bank slip of Bradesco.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230108, 1, 2309, 'BL 77002', '04', TO_DATE('28/02/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 99.90, 'C');
-- 31: Bradesco bank slip.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230109, 1, 2301, 'NF 10299', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('20/03/2025','DD/MM/YYYY'),
  TO_DATE('20/03/2025','DD/MM/YYYY'), 350.00, 'C');
-- 31: another bank's slip with no amount on it: additions and deductions are left out.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, despesas, origem)
VALUES (230110, 1, 2303, 'NF 3310', '04', TO_DATE('04/03/2025','DD/MM/YYYY'), TO_DATE('24/03/2025','DD/MM/YYYY'),
  TO_DATE('24/03/2025','DD/MM/YYYY'), 612.40, 2.50, 'C');

INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta)
VALUES (230101, 230101, '01', 237, '1234', '5', '0012345', '6', '1');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, instrucao)
VALUES (230102, 230102, '02', 237, '0456', '7', 'Pagar somente ao titular - "Praça" São Paulo');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  finalidade_doc, tipo_conta_titulo_pagar, campo_livre)
VALUES (230103, 230103, '03', 341, '0321', '9', '445566', '1', '01', '01', 'ção');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (230104, 230104, '05', 237, '2222', '1', '0077889', '2', '2', 'Ana Beatriz Müller', 'F', '111.444.777-35');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  finalidade_doc, tipo_conta_titulo_pagar)
VALUES (230105, 230105, '07', 1, '3456', 'X', '778899', '0', '05', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, finalidade_doc, tipo_conta_titulo_pagar)
VALUES (230106, 230106, '08', 104, '0789', '000123', '4', '10', '11');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_rastreamento, campo_livre, digito_codigo_barra, moeda, reconhecimento_divida,
  codigo_motivo_alegacao, hora_consulta_saldo)
VALUES (230107, 230107, '30', 341, 'RST2503140000001', '1090012345678901234567890', '3', '9', 'N', '0000', '0800');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_rastreamento)
VALUES (230108, 230108, '30', 237, 'RST2503140000002');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente,
  carteira, nosso_numero, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento)
VALUES (230109, 230109, '31', 237, '1234', '5', '0054321', '0', '09', '12345678901', '1234091234567890100543210',
  '4', '9', '1026', 350.00);
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento)
VALUES (230110, 230110, '31', 341, '1570012345678901234567890', '8', '9', '1030', 0);

INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao)
VALUES (2301, 501, 1, 2371, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto, dias_atraso, valor_mora)
VALUES (230101, 2301, 230101, 230101, 1007.00, 3, 1.50);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230102, 2301, 230102, 230102, 2500.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230103, 2301, 230103, 230103, 200.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230104, 2301, 230104, 230104, 800.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230105, 2301, 230105, 230105, 1500.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230106, 2301, 230106, 230106, 12000.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230107, 2301, 230107, 230107, 430.50);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230108, 2301, 230108, 230108, 99.90);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230109, 2301, 230109, 230109, 350.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230110, 2301, 230110, 230110, 612.40);
INSERT INTO darvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, codigo_empresa_destino,
  sequencial_conta_destino, valor, modalidade_pagamento, tipo_conta, observacao)
VALUES (230111, 2301, 2, 2372, 5000.00, '01', '1', 'Reforço de caixa da filial');

-- Batch 2302: the same payment date; its file is the day's second.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230201, 1, 2306, 'RPA 0316', '05', TO_DATE('05/03/2025','DD/MM/YYYY'), TO_DATE('14/03/2025','DD/MM/YYYY'),
  TO_DATE('14/03/2025','DD/MM/YYYY'), 300.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta)
VALUES (230201, 230201, '01', 237, '1234', '5', '0099881', '3', '1');
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao)
VALUES (2302, 502, 1, 2371, TO_DATE('14/03/2025','DD/MM/YYYY'), 'A');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230201, 2302, 230201, 230201, 300.00);

-- Batch 2303: faults for the error listing.
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, data_baixa, origem)
VALUES (230301, 1, 2301, '10111/1', '01', TO_DATE('01/02/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'),
  TO_DATE('21/03/2025','DD/MM/YYYY'), 150.00, TO_DATE('12/03/2025','DD/MM/YYYY'), 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230302, 1, 2308, 'NF 501', '01', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('21/03/2025','DD/MM/YYYY'),
  TO_DATE('21/03/2025','DD/MM/YYYY'), 720.00, 'C');
INSERT INTO darvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, tipo_documento,
  data_emissao, data_vencimento, data_vencimento_original, valor, origem)
VALUES (230303, 1, 2307, 'BL 55077', '04', TO_DATE('01/03/2025','DD/MM/YYYY'), TO_DATE('28/03/2025','DD/MM/YYYY'),
  TO_DATE('28/03/2025','DD/MM/YYYY'), 88.00, 'C');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta)
VALUES (230301, 230301, '01', 237, '0456', '7', '0011223', '4', '1');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente, digito_conta_corrente, finalidade_doc, tipo_conta_titulo_pagar)
VALUES (230302, 230302, '03', 341, '0321', '556677', '8', '01', '01');
INSERT INTO darvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento,
  codigo_banco_fornecedor, campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento)
VALUES (230303, 230303, '31', 341, '1234', '8', '9', '1034', 88.00);
INSERT INTO darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao)
VALUES (2303, 503, 1, 2371, TO_DATE('21/03/2025','DD/MM/YYYY'), 'A');
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230301, 2303, 230301, 230301, 150.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230302, 2303, 230302, 230302, 720.00);
INSERT INTO darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto)
VALUES (230303, 2303, 230303, 230303, 88.00);
