<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>FormBase</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Enter a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Enter a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
</context>
<context>
    <name>TF_Detail_Grid</name>
    <message>
        <source>Inserir o nome</source>
        <translation>Enter the name</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nro. da Conta</source>
        <translation>Account No.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole content of the field</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nro. da Conta</source>
        <translation>Account No.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Opens a parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Closes a parenthesis</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or equal</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or equal</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sort Order</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; Re&amp;move</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
</context>
<context>
    <name>TF_Transferencia_Novo</name>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Conta Origem</source>
        <translation>From Account</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Conta Destino</source>
        <translation>To Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TF_Transferencia_Novo_Detalhe</name>
    <message>
        <source>Detalhes Transferência</source>
        <translation>Transfer Details</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Câmbio</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Ravonel</name>
    <message>
        <source>Impressão de Cheques</source>
        <translation>Cheque Printing</translation>
    </message>
    <message>
        <source>&amp;Cheque</source>
        <translation>&amp;Cheque</translation>
    </message>
    <message>
        <source>&amp;Verso</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Cóp&amp;ia </source>
        <translation>Cop&amp;y </translation>
    </message>
    <message>
        <source>&amp;Relação</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>Reci&amp;bo</source>
        <translation>&amp;Receipt</translation>
    </message>
    <message>
        <source>Selecio&amp;nar Todos</source>
        <translation>Selec&amp;t All</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Imprime cheques</source>
        <translation>Prints cheques</translation>
    </message>
    <message>
        <source>Imprime cópia de cheque</source>
        <translation>Prints a cheque copy</translation>
    </message>
    <message>
        <source>Imprime recibo</source>
        <translation>Prints a receipt</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Run Query</translation>
    </message>
    <message>
        <source>Numeração de Cheques</source>
        <translation>Cheque Numbering</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Adiciona_Ravonel</name>
    <message>
        <source>Adicionar Cheques</source>
        <translation>Add Cheques</translation>
    </message>
    <message>
        <source>Não Impressos</source>
        <translation>Not printed</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Run Query</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Modifica_Ravonel</name>
    <message>
        <source>Modificar Cheque</source>
        <translation>Change Cheque</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TF_Impressao_Cheque_Ravonel_Numero</name>
    <message>
        <source>Informe o número da cópia cheque...</source>
        <translation>Enter the cheque copy number...</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Recibo</name>
    <message>
        <source>Impressão de Recibos</source>
        <translation>Receipt Printing</translation>
    </message>
</context>
</TS>
