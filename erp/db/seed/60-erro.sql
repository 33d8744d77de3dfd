-- Error texts for the library's error dialog, and the on-line accounting's list of inconsistencies.

-- DARVO.PKG_ERRO.MENSAGEM_ERRO: the first row (by ordem) whose trecho occurs in the raw message, in any case,
-- gives the user's text; "{detalhe}" takes what follows the trecho on its line.
CREATE TABLE darvo.erro_mensagem (
  ordem                          NUMBER(4) PRIMARY KEY,
  trecho                         VARCHAR2(200) NOT NULL,
  mensagem                       VARCHAR2(400) NOT NULL
);
INSERT INTO darvo.erro_mensagem VALUES (10, 'UNIQUE constraint failed', 'Registro já cadastrado. Verifique os dados informados ({detalhe}).');
INSERT INTO darvo.erro_mensagem VALUES (11, 'ORA-00001', 'Registro já cadastrado. Verifique os dados informados.');
INSERT INTO darvo.erro_mensagem VALUES (20, 'NOT NULL constraint failed', 'Campo obrigatório não preenchido: {detalhe}.');
INSERT INTO darvo.erro_mensagem VALUES (21, 'ORA-01400', 'Campo obrigatório não preenchido.');
INSERT INTO darvo.erro_mensagem VALUES (30, 'FOREIGN KEY constraint failed', 'O registro está ligado a outros registros e não pode ser gravado ou excluído.');
INSERT INTO darvo.erro_mensagem VALUES (31, 'ORA-02292', 'O registro está ligado a outros registros e não pode ser excluído.');
INSERT INTO darvo.erro_mensagem VALUES (32, 'ORA-02291', 'O registro informado não existe no cadastro relacionado.');
INSERT INTO darvo.erro_mensagem VALUES (40, 'CHECK constraint failed', 'Valor inválido para o campo: {detalhe}.');
INSERT INTO darvo.erro_mensagem VALUES (50, 'database is locked', 'O banco de dados está ocupado por outra operação. Tente novamente.');
INSERT INTO darvo.erro_mensagem VALUES (51, 'ORA-00054', 'O registro está sendo alterado por outro usuário. Tente novamente.');
INSERT INTO darvo.erro_mensagem VALUES (60, 'no such table', 'Tabela inexistente no banco de dados: {detalhe}.');
INSERT INTO darvo.erro_mensagem VALUES (61, 'no such column', 'Coluna inexistente no banco de dados: {detalhe}.');
INSERT INTO darvo.erro_mensagem VALUES (70, 'ORA-12899', 'Valor maior que o tamanho do campo.');
INSERT INTO darvo.erro_mensagem VALUES (71, 'ORA-01438', 'Valor maior que a precisão do campo.');
-- The same errors in a PostgreSQL server's words.
INSERT INTO darvo.erro_mensagem VALUES (12, 'duplicate key value violates unique constraint', 'Registro já cadastrado. Verifique os dados informados ({detalhe}).');
INSERT INTO darvo.erro_mensagem VALUES (22, 'violates not-null constraint', 'Campo obrigatório não preenchido.');
INSERT INTO darvo.erro_mensagem VALUES (33, 'violates foreign key constraint', 'O registro está ligado a outros registros e não pode ser gravado ou excluído.');
INSERT INTO darvo.erro_mensagem VALUES (41, 'violates check constraint', 'Valor inválido para o campo: {detalhe}.');
INSERT INTO darvo.erro_mensagem VALUES (52, 'could not obtain lock', 'O registro está sendo alterado por outro usuário. Tente novamente.');
INSERT INTO darvo.erro_mensagem VALUES (72, 'value too long for type', 'Valor maior que o tamanho do campo.');
INSERT INTO darvo.erro_mensagem VALUES (73, 'numeric field overflow', 'Valor maior que a precisão do campo.');

-- The inconsistencies the on-line accounting stored for the session (grava_inconsistencia) and the library
-- lists; the clean-up empties it.
CREATE TABLE darvo_fis.inconsistencia_contabilizacao (
  codigo_empresa                 NUMBER(6),
  data                           DATE,
  chave                          VARCHAR2(40),
  especie                        VARCHAR2(10),
  documento                      VARCHAR2(20),
  descricao_erro                 CLOB
);

-- Demo only: what the accounting found during the session's last posting, before grava_inconsistencia
-- stores it; zera_inconsistencia forgets it.
CREATE TABLE darvo_fis.demo_inconsistencia_encontrada (
  codigo_empresa                 NUMBER(6),
  data                           DATE,
  chave                          VARCHAR2(40),
  especie                        VARCHAR2(10),
  documento                      VARCHAR2(20),
  descricao_erro                 CLOB
);
