-- The ERP's packages, functions and sequences on a PostgreSQL server, run once after the seed files. A package
-- member is the schema's function "package.member"; the session state of DARVO.PKG_DARVO lives in settings of the
-- session (darvo.*), started from darvo.demo_package_state at the session's first call.

-- Sequences: one real sequence per seed row, continuing from its last value.
DO $$
DECLARE s record;
BEGIN
  FOR s IN SELECT name, last_value, increment_by FROM darvo.demo_sequence LOOP
    EXECUTE format('CREATE SEQUENCE %I.%I INCREMENT BY %s START WITH %s MINVALUE 1',
                   split_part(lower(s.name), '.', 1), split_part(lower(s.name), '.', 2),
                   s.increment_by, s.last_value + s.increment_by);
  END LOOP;
END $$;

-- DARVO.PKG_DARVO: the session's company and rights ('' in a setting is Null).
CREATE FUNCTION darvo."pkg_darvo.estado"(chave text) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE e record;
BEGIN
  IF coalesce(current_setting('darvo.carregado', true), '') = '' THEN
    SELECT * INTO e FROM darvo.demo_package_state LIMIT 1;
    PERFORM set_config('darvo.empresa', coalesce(e.empresa::text, ''), false),
            set_config('darvo.no_insert', coalesce(e.no_insert::text, ''), false),
            set_config('darvo.no_update', coalesce(e.no_update::text, ''), false),
            set_config('darvo.no_delete', coalesce(e.no_delete::text, ''), false),
            set_config('darvo.carregado', '1', false);
  END IF;
  RETURN nullif(current_setting('darvo.' || chave), '')::integer;
END $$;

CREATE FUNCTION darvo."pkg_darvo.get_empresa"() RETURNS integer LANGUAGE sql AS
  $$ SELECT darvo."pkg_darvo.estado"('empresa') $$;
CREATE FUNCTION darvo."pkg_darvo.get_no_insert"() RETURNS integer LANGUAGE sql AS
  $$ SELECT darvo."pkg_darvo.estado"('no_insert') $$;
CREATE FUNCTION darvo."pkg_darvo.get_no_update"() RETURNS integer LANGUAGE sql AS
  $$ SELECT darvo."pkg_darvo.estado"('no_update') $$;
CREATE FUNCTION darvo."pkg_darvo.get_no_delete"() RETURNS integer LANGUAGE sql AS
  $$ SELECT darvo."pkg_darvo.estado"('no_delete') $$;

CREATE FUNCTION darvo."pkg_darvo.set_empresa"(empresa numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM darvo."pkg_darvo.estado"('empresa');
  PERFORM set_config('darvo.empresa', coalesce(empresa::integer::text, ''), false);
END $$;

-- Demo only: the rights of the session (insert, update, delete; 1 = forbidden).
CREATE FUNCTION darvo."pkg_darvo.set_direitos"(no_insert numeric, no_update numeric, no_delete numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM darvo."pkg_darvo.estado"('empresa');
  PERFORM set_config('darvo.no_insert', coalesce(no_insert::integer::text, ''), false),
          set_config('darvo.no_update', coalesce(no_update::integer::text, ''), false),
          set_config('darvo.no_delete', coalesce(no_delete::integer::text, ''), false);
END $$;

-- The session's language and number formats: the server's own settings already serve.
CREATE FUNCTION darvo.set_nls_parameters() RETURNS void LANGUAGE sql AS $$ SELECT $$;

-- DARVO.PKG_ERRO.MENSAGEM_ERRO: the user's text for a database error, from darvo.erro_mensagem (first match by
-- order; {detalhe} takes what follows the matched text on its line), else a package's own ORA-20nnn text, else
-- the error as it came.
CREATE FUNCTION darvo."pkg_erro.mensagem_erro"(bruto text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  m record;
  em integer;
  resto text;
BEGIN
  FOR m IN SELECT trecho, mensagem FROM darvo.erro_mensagem ORDER BY ordem LOOP
    em := position(lower(m.trecho) IN lower(bruto));
    CONTINUE WHEN m.trecho = '' OR em = 0;
    IF position('{detalhe}' IN m.mensagem) = 0 THEN RETURN m.mensagem; END IF;
    resto := split_part(substr(bruto, em + length(m.trecho)), E'\n', 1);
    resto := rtrim(ltrim(resto, E': \t'), E' \t\r.');
    RETURN replace(m.mensagem, '{detalhe}', resto);
  END LOOP;
  em := position('ORA-20' IN bruto);
  IF em > 0 AND substr(bruto, em + 4, 5) ~ '^[0-9]{5}$' AND substr(bruto, em + 9, 1) = ':' THEN
    RETURN rtrim(ltrim(split_part(substr(bruto, em + 10), E'\n', 1), E': \t'), E' \t\r.');
  END IF;
  RETURN bruto;
END $$;

-- DARVO_FIS.PKG_INCONSISTENCIA_CONTABIL: the on-line accounting's inconsistencies of the session.
CREATE FUNCTION darvo_fis."pkg_inconsistencia_contabil.grava_inconsistencia"() RETURNS void LANGUAGE sql AS $$
  INSERT INTO darvo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro FROM darvo_fis.demo_inconsistencia_encontrada
$$;
CREATE FUNCTION darvo_fis."pkg_inconsistencia_contabil.zera_inconsistencia"() RETURNS void LANGUAGE sql AS $$
  DELETE FROM darvo_fis.demo_inconsistencia_encontrada
$$;

-- DARVO_FIN.VALOR_INDICE: the index's quotation on the day (the time cut off); Null when that day has none.
CREATE FUNCTION darvo_fin.valor_indice(indice text, dia timestamp) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT valor::double precision FROM darvo_fin.movimento_indice
   WHERE codigo_indice = indice AND date_trunc('day', data) = date_trunc('day', dia)
$$;

-- A title's description: the name of its supplier, or of its customer.
CREATE FUNCTION darvo_fin.descricao_titulo(titulo numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(F.razao_social, C.razao_social) FROM darvo_fin.titulo T
    LEFT JOIN darvo_mat.fornecedor F ON F.codigo_fornecedor = T.codigo_fornecedor
    LEFT JOIN darvo_fin.cliente C ON C.codigo_cliente = T.codigo_cliente
   WHERE T.sequencial_titulo = titulo
$$;

-- The titles a movement pays, as a receipt names them: "DUP-4101/1, NF-4108".
CREATE FUNCTION darvo_fin.f_titulos_pagos_cheque(movimento numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(string_agg(coalesce(trim(T.codigo_especie), '') || '-' || coalesce(trim(T.numero_titulo), ''), ', '
                           ORDER BY P.sequencial_titulo_pago), '')
    FROM darvo_fin.titulo_pago P JOIN darvo_fin.titulo T ON T.sequencial_titulo = P.sequencial_titulo
   WHERE P.sequencial_movimento_bancario = movimento
$$;
