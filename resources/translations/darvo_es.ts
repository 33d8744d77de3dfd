<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>FormBase</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
</context>
<context>
    <name>TF_Detail_Grid</name>
    <message>
        <source>Inserir o nome</source>
        <translation>Insertar el nombre</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Nombre del banco</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nro. da Conta</source>
        <translation>Nro. de cuenta</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Busca en todo el contenido del campo</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Busca en el inicio del campo</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Busca en el final del campo</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Nombre del banco</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nro. da Conta</source>
        <translation>Nro. de cuenta</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agregar &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quitar</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
</context>
<context>
    <name>TF_Transferencia_Novo</name>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Conta Origem</source>
        <translation>Cuenta origen</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Conta Destino</source>
        <translation>Cuenta destino</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>TF_Transferencia_Novo_Detalhe</name>
    <message>
        <source>Detalhes Transferência</source>
        <translation>Detalles de la transferencia</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Câmbio</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Ravonel</name>
    <message>
        <source>Impressão de Cheques</source>
        <translation>Impresión de cheques</translation>
    </message>
    <message>
        <source>&amp;Cheque</source>
        <translation>&amp;Cheque</translation>
    </message>
    <message>
        <source>&amp;Verso</source>
        <translation>&amp;Dorso</translation>
    </message>
    <message>
        <source>Cóp&amp;ia </source>
        <translation>Cop&amp;ia </translation>
    </message>
    <message>
        <source>&amp;Relação</source>
        <translation>&amp;Relación</translation>
    </message>
    <message>
        <source>Reci&amp;bo</source>
        <translation>Reci&amp;bo</translation>
    </message>
    <message>
        <source>Selecio&amp;nar Todos</source>
        <translation>Seleccionar &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Imprime cheques</source>
        <translation>Imprime cheques</translation>
    </message>
    <message>
        <source>Imprime cópia de cheque</source>
        <translation>Imprime copia de cheque</translation>
    </message>
    <message>
        <source>Imprime recibo</source>
        <translation>Imprime recibo</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Numeração de Cheques</source>
        <translation>Numeración de cheques</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Importe total</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Adiciona_Ravonel</name>
    <message>
        <source>Adicionar Cheques</source>
        <translation>Agregar cheques</translation>
    </message>
    <message>
        <source>Não Impressos</source>
        <translation>No impresos</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Modifica_Ravonel</name>
    <message>
        <source>Modificar Cheque</source>
        <translation>Modificar cheque</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Ravonel_Numero</name>
    <message>
        <source>Informe o número da cópia cheque...</source>
        <translation>Informe el número de la copia del cheque...</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Recibo</name>
    <message>
        <source>Impressão de Recibos</source>
        <translation>Impresión de recibos</translation>
    </message>
</context>
</TS>
