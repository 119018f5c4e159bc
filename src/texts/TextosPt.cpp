// The Portuguese catalogue: every text the program shows, whole. "{nome}" is a part the program
// fills in; a translation keeps every part's name and may move it anywhere in the sentence.
#include "Textos.h"
#include "TextosPtEstudante.h"

const char* Catalogo(Texto texto)
{
    switch (texto) {
    // The explanation. {numero} is the number just placed, {anterior} the one before it.
    case Texto::ComecoImpar:
        return "Quadro vazio. Método ímpar: cada número vai uma casa acima e à direita do anterior; "
               "o 1 começa no meio da linha de cima.";
    case Texto::ComecoDuplamentePar:
        return "Quadro vazio. Primeiro os números vão em ordem, linha por linha; depois cada casa "
               "marcada (as diagonais dos blocos 4×4) troca de número com a casa simétrica.";
    case Texto::ComecoLux:
        return "Quadro vazio. Método LUX: o quadro é dividido em blocos 2×2 com as letras L, U e X; "
               "os blocos são visitados como as casas no método ímpar, e cada um recebe quatro números "
               "na ordem da sua letra.";
    case Texto::ImparInicio: return "O 1 vai no meio da linha de cima.";
    case Texto::ImparAcimaDireita: return "O {numero} vai uma casa acima e à direita do {anterior}.";
    case Texto::ImparAtravessaTopo:
        return "Acima do {anterior} não há linha: o {numero} sai por cima e entra na última linha, uma coluna à "
               "direita.";
    case Texto::ImparAtravessaDireita:
        return "À direita do {anterior} não há coluna: o {numero} sai pela direita e entra na primeira coluna, uma "
               "linha acima.";
    case Texto::ImparCantoDesce:
        return "O {anterior} está no canto de cima à direita: o {numero} vai logo abaixo dele.";
    // {ocupante} is the number already in the cell up and to the right.
    case Texto::ImparOcupadaDesce:
        return "A casa acima e à direita do {anterior} já tem o {ocupante}: o {numero} vai logo abaixo do {anterior}.";
    case Texto::Natural: return "Em ordem, linha por linha: o {numero} vai na linha {linha}, coluna {coluna}.";
    // An exchange: the cell held {numero} and takes {novo} = {complemento} − {numero}, where
    // {complemento} is N×N+1; its mirror held {espelho} and takes {espelhoNovo}.
    case Texto::Troca:
        return "A casa do {numero} está numa diagonal de um bloco 4×4 e recebe {complemento} − {numero} = {novo}; a "
               "casa simétrica, que tinha o {espelho}, recebe o {espelhoNovo}: o {numero} e o {novo} trocaram de "
               "lugar.";
    // LUX: {letra} is the block's letter L, U or X; {linha} and {coluna} count blocks; {casa} is
    // one of the four Casa… words below and {posicao} one of the four …DaOrdem words.
    case Texto::LuxPrimeiroBloco:
        return "O primeiro bloco é o do meio da linha de cima: bloco {letra} (linha {linha}, coluna {coluna} de "
               "blocos). O 1 vai na {casa}, a {posicao} da ordem do {letra}.";
    case Texto::LuxBlocoAcimaDireita:
        return "O próximo bloco é o de acima e à direita: bloco {letra} (linha {linha}, coluna {coluna} de blocos). "
               "O {numero} vai na {casa}, a {posicao} da ordem do {letra}.";
    case Texto::LuxBlocoAtravessaTopo:
        return "Acima do bloco anterior não há blocos; o passeio entra na última linha de blocos, uma coluna à "
               "direita: bloco {letra} (linha {linha}, coluna {coluna} de blocos). O {numero} vai na {casa}, a "
               "{posicao} da ordem do {letra}.";
    case Texto::LuxBlocoAtravessaDireita:
        return "À direita do bloco anterior não há blocos; o passeio entra na primeira coluna de blocos, uma linha "
               "acima: bloco {letra} (linha {linha}, coluna {coluna} de blocos). O {numero} vai na {casa}, a "
               "{posicao} da ordem do {letra}.";
    case Texto::LuxBlocoOcupadaDesce:
        return "O bloco acima e à direita já está preenchido; o próximo é o de baixo: bloco {letra} (linha {linha}, "
               "coluna {coluna} de blocos). O {numero} vai na {casa}, a {posicao} da ordem do {letra}.";
    case Texto::LuxNoBloco:
        return "O {numero} vai na {casa} do bloco {letra} (linha {linha}, coluna {coluna} de blocos), a {posicao} "
               "da ordem do {letra}.";
    case Texto::CasaDeCimaAEsquerda: return "casa de cima à esquerda";
    case Texto::CasaDeCimaADireita: return "casa de cima à direita";
    case Texto::CasaDeBaixoAEsquerda: return "casa de baixo à esquerda";
    case Texto::CasaDeBaixoADireita: return "casa de baixo à direita";
    // Which of a block's four cells, in the order of its letter: "a 1ª da ordem do L".
    case Texto::PrimeiraDaOrdem: return "1ª";
    case Texto::SegundaDaOrdem: return "2ª";
    case Texto::TerceiraDaOrdem: return "3ª";
    case Texto::QuartaDaOrdem: return "4ª";
    case Texto::Pronto: return "Pronto: cada linha, coluna e diagonal soma {soma}.";
    // The last step's sentence followed by Pronto.
    case Texto::FraseEPronto: return "{frase} {pronto}";

    // The window and the board.
    case Texto::TituloDaJanela: return "Form1";
    case Texto::NomeDoPrograma: return "Quadrado mágico";
    // The board's name for screen readers.
    case Texto::NomeDoQuadro: return "Quadrado";
    // One cell of the board as a screen reader says it; {linha} and {coluna} from 1.
    case Texto::CelulaComNumero: return "linha {linha}, coluna {coluna}: {numero}";
    case Texto::CelulaVazia: return "linha {linha}, coluna {coluna}: vazia";
    // The names a screen reader gives the controls with no caption of their own, and the
    // labels while they are empty.
    case Texto::NomeDaCaixaDaOrdem: return "Ordem (de 3 a 30)";
    case Texto::NomeDaVelocidade: return "Velocidade";
    case Texto::NomeDoPasso: return "Etapa";
    case Texto::NomeDaExplicacao: return "Explicação";
    // The name at the top of the window.
    case Texto::Titulo: return "Tavrelin";
    // Printed one line under another at the lower left; the second line is indented by a space.
    case Texto::Creditos:
        return "Trabalho de Conclusão\n do Curso de Matemática\nAluna:\nLunebra\nOrientadora:\nProf. Dra. Sorvinda\n"
               "Colaborador:\nDavrelo";
    // Four short lines left of the board, above the magic sum.
    case Texto::LegendaDaSoma: return "Soma dos números\nde uma linha, ou de\numa coluna, ou de\numa diagonal:";
    // Above the board when explained.
    case Texto::SomaMagica: return "soma mágica: {soma}";
    case Texto::PassoDeTotal: return "passo {passo} de {total}";
    case Texto::Reproduzir: return "Reproduzir";
    case Texto::Pausar: return "Pausar";
    // The message box for an order out of range; {maxima} is the largest order behind the space
    // of its sign, " 30". Its tab and line ends are part of it.
    case Texto::OrdemErrada:
        return "Entrada incorreta\tReentre!\r\nDigite um inteiro menor ou igual a {maxima} ou maior ou igual a 3 \r\n";

    // The controls' captions and tips.
    case Texto::Proxima: return "Próxima";
    case Texto::VerEtapas: return "Ver etapas";
    case Texto::Iniciar: return "Iniciar";
    case Texto::Fechar: return "Fechar";
    // The order in the box when the window opens: digits only, the box takes nothing else.
    case Texto::OrdemInicial: return "4";
    case Texto::Ordem: return "Ordem:";
    case Texto::DeTresATrinta: return "(de 3 a 30)";
    case Texto::Anterior: return "Anterior";
    case Texto::Inicio: return "Início";
    case Texto::Fim: return "Fim";
    case Texto::Explicar: return "Explicar";
    // The window's button that opens the export dialog.
    case Texto::AbreExportar: return "Exportar…";
    case Texto::DicaAnterior: return "Etapa anterior (← ou Page Up)";
    case Texto::DicaReproduzir: return "Reproduzir ou pausar as etapas (Espaço)";
    case Texto::DicaInicio: return "Primeira etapa: o quadro vazio (Home)";
    case Texto::DicaFim: return "Última etapa: o quadrado pronto (End)";
    case Texto::DicaVelocidade: return "Etapas por segundo ao reproduzir (+ e −)";
    case Texto::DicaPasso: return "Ir a qualquer etapa (Ctrl+→ e Ctrl+← saltam uma fase)";
    case Texto::DicaExplicar:
        return "Mostrar a regra de cada etapa, as casas envolvidas e as somas de linhas, colunas e diagonais";
    case Texto::AltoContraste: return "Alto contraste";
    case Texto::DicaContraste:
        return "Quadro branco, grade preta e marcas escuras, que se leem bem num projetor ou numa sala clara";
    case Texto::DicaExportar: return "Salvar o quadro como está, ou toda a construção, em PNG, SVG, PDF, GIF ou texto";
    // The board's tip: every key it answers.
    case Texto::DicaQuadro:
        return "→ ou Page Down: próxima etapa; ← ou Page Up: anterior; Espaço: reproduzir ou pausar; "
               "Home e End: início e fim; Ctrl+→ e Ctrl+←: fase seguinte e anterior; + e −: velocidade";
    case Texto::DicaProxima: return "Próxima etapa (→ ou Page Down)";
    case Texto::DicaIniciar: return "Construir o quadrado da ordem digitada (Enter na caixa da ordem)";
    // After the number in the speed box, for 1 and for any other number.
    case Texto::UmPassoPorSegundo: return " passo/s";
    case Texto::PassosPorSegundo: return " passos/s";

    // The export dialog. The file chooser's kinds, ";;" between them, each with its pattern.
    case Texto::FiltrosDeArquivo:
        return "Imagem PNG (*.png);;Desenho SVG (*.svg);;Documento PDF (*.pdf);;Construção animada GIF (*.gif);;"
               "Texto (*.txt)";
    // The export dialog's title and its button that writes the file.
    case Texto::Exportar: return "Exportar";
    case Texto::Escolher: return "Escolher…";
    case Texto::FolhaDeExercicios: return "Folha de exercícios, com casas em branco";
    case Texto::UmQuadroPorPasso: return "Um quadro por passo";
    case Texto::UmQuadroPorFase: return "Um quadro por fase";
    // After the number in the GIF's speed box.
    case Texto::QuadrosPorSegundo: return " quadros por segundo";
    case Texto::RotuloArquivo: return "Arquivo:";
    case Texto::RotuloTamanho: return "Tamanho (PNG, SVG, GIF):";
    case Texto::RotuloPdf: return "PDF:";
    case Texto::RotuloLacunas: return "Casas em branco:";
    case Texto::RotuloGif: return "GIF:";
    case Texto::RotuloVelocidade: return "Velocidade do GIF:";
    case Texto::Cancelar: return "Cancelar";
    case Texto::ExportarPara: return "Exportar para";
    // The name first offered for the file; {tipo} is its extension, png, svg, pdf, gif or txt.
    case Texto::NomeDoArquivo: return "quadrado-ordem-{ordem}.{tipo}";
    case Texto::ExtensaoDesconhecida: return "Dê ao arquivo uma destas extensões: .png, .svg, .pdf, .gif ou .txt.";
    case Texto::JaExiste: return "“{arquivo}” já existe. Deseja substituí-lo?";
    case Texto::NaPasta: return "Na pasta {pasta}.";
    case Texto::Substituir: return "Substituir";
    case Texto::ExportandoAConstrucao: return "Exportando a construção…";

    // The exported files' titles and the worksheet's lines.
    case Texto::QuadradoDeOrdem: return "Quadrado mágico de ordem {ordem}";
    case Texto::QuadradoDeOrdemNoPasso: return "Quadrado mágico de ordem {ordem} — passo {passo} de {total}";
    case Texto::PedidoDaFolha: return "Complete o quadrado: cada linha, cada coluna e cada diagonal somam {soma}.";
    case Texto::NomeEData: return "Nome: ______________________________   Data: ____/____/________";

    // Why an export failed. {arquivo} is the file's path; {motivo} one of the reasons below, or
    // the system's own words.
    case Texto::ExtensaoNaoConhecida:
        return "“{arquivo}” não tem uma extensão conhecida: use .png, .svg, .pdf, .gif ou .txt.";
    case Texto::PastaNaoExiste: return "A pasta “{pasta}” não existe.";
    case Texto::NaoEPasta: return "“{pasta}” não é uma pasta.";
    case Texto::NaoEArquivoComum: return "“{arquivo}” existe e não é um arquivo comum.";
    case Texto::NomeLongoDemais:
        return "Não foi possível escrever “{arquivo}”: o nome do arquivo é longo demais (até {maximo} bytes).";
    case Texto::NaoFoiPossivelEscrever: return "Não foi possível escrever “{arquivo}”: {motivo}.";
    case Texto::NaoFoiPossivelGravar: return "Não foi possível gravar “{arquivo}”: {motivo}.";
    case Texto::ExportacaoCancelada: return "Exportação cancelada.";
    case Texto::DiscoNaoAceitou: return "o disco não aceitou a escrita";
    case Texto::DiscoCheio: return "o disco está cheio";
    case Texto::CotaAcabou: return "a cota de disco acabou";
    case Texto::ArquivoGrandeDemais: return "o arquivo passaria do tamanho máximo permitido";
    case Texto::NomeDoArquivoLongo: return "o nome do arquivo é longo demais";
    case Texto::SemPermissao: return "não há permissão para escrever ali";
    case Texto::SoLeitura: return "o disco só permite leitura";
    case Texto::ErroDeEscrita: return "houve um erro de escrita no disco";
    // When the GIF library gives no words of its own.
    case Texto::ErroDoGif: return "erro do giflib";

    // The command line. The options' names stay as they are; ARQUIVO, PORCENTAGEM and QUADROS
    // are the names of their values, the same as ValorArquivo, ValorPorcentagem and ValorQuadros.
    case Texto::Ajuda:
        return "Uso: quadrado-magico [--order N [--step K] [--explain] [--contrast] [--size PIXELS]\n"
               "                      [--blanks PORCENTAGEM] [--per-phase] [--speed QUADROS]\n"
               "                      --export ARQUIVO]\n\n"
               "Sem opções, abre a janela que constrói o quadrado mágico passo a passo.\n"
               "Com --export, salva o quadrado de ordem N num arquivo, como \"Exportar…\" o faz\n"
               "na janela, mas sem janela e sem tela gráfica.\n\n"
               "Opções:\n";
    case Texto::AjudaOrder: return "Ordem do quadrado, de 3 a 30.";
    case Texto::AjudaStep: return "Passo da construção, de 0 ao total; sem ela, o quadrado pronto.";
    case Texto::AjudaExplain: return "Com as marcas da explicação.";
    case Texto::AjudaContrast:
        return "Nas cores de alto contraste da janela: quadro branco, grade preta e marcas escuras, para projetores.";
    case Texto::AjudaSize:
        return "Lado da imagem em pixels, de {minimo} a {maximo} (padrão {padrao}), para .png, .svg e .gif.";
    case Texto::AjudaBlanks:
        return "Para .pdf: uma folha de exercícios, o quadrado pronto com essa porcentagem das casas em branco, de "
               "{minimo} a {maximo} (a janela propõe {padrao}), e espaço para o nome.";
    case Texto::AjudaPerPhase: return "Para .gif: um quadro por fase da construção, em vez de um por passo.";
    case Texto::AjudaSpeed: return "Para .gif: quadros por segundo, de {minimo} a {maximo} (padrão {padrao}).";
    case Texto::AjudaExport:
        return "Salva em ARQUIVO, sem abrir a janela; o tipo vem da extensão: .png, .svg, .pdf, .gif (a construção "
               "animada, aberta no tabuleiro vazio) ou .txt.";
    case Texto::AjudaHelp: return "Mostra esta ajuda.";
    case Texto::AjudaVersion: return "Mostra a versão.";
    case Texto::ValorArquivo: return "ARQUIVO";
    case Texto::ValorPorcentagem: return "PORCENTAGEM";
    case Texto::ValorQuadros: return "QUADROS";
    // Every message on standard error, a line of its own.
    case Texto::Queixa: return "quadrado-magico: {mensagem}\n";
    case Texto::UseAjuda: return "Use --help para ver as opções.\n";
    // Started with no display; {programa} is the command as typed.
    case Texto::SemTela:
        return "quadrado-magico: não há tela gráfica (DISPLAY e WAYLAND_DISPLAY estão vazias).\n"
               "Abra o programa numa sessão gráfica, ou numa tela virtual com:\n"
               "  xvfb-run -a {programa}\n";
    // Written over itself on a terminal while a GIF is made.
    case Texto::ProgressoDoGif: return "Exportando: quadro {feitos} de {total}";
    case Texto::FaltaValor: return "Falta o valor de uma opção.";
    case Texto::OpcaoDesconhecida: return "Opção desconhecida: {opcoes}.";
    case Texto::OpcaoRepetida: return "A opção --{opcao} foi dada mais de uma vez.";
    case Texto::ArgumentoAMais: return "Argumento a mais: {argumentos}.";
    case Texto::FaltaOrdemOuArquivo: return "Para salvar um quadrado, dê --order N e --export ARQUIVO.";
    // {tipos} is one of the Para… lists below, or a single extension.
    case Texto::OpcaoNaoSeAplica: return "--{opcao} não se aplica a “{arquivo}”: serve só para {tipos}.";
    case Texto::OpcaoNaoSeAplicaAFolha:
        return "--{opcao} não se aplica a uma folha de exercícios (--blanks): ela traz o quadrado pronto, sem marcas, "
               "para completar.";
    case Texto::ParaStep: return ".png, .svg, .pdf e .txt (um .gif mostra a construção inteira)";
    case Texto::ParaExplain: return ".png, .svg, .pdf e .gif";
    case Texto::ParaSize: return ".png, .svg e .gif";
    case Texto::OrdemInvalida: return "A ordem deve ser um número inteiro de 3 a 30, não “{valor}”.";
    case Texto::TamanhoInvalido:
        return "O tamanho deve ser um número inteiro de {minimo} a {maximo} pixels, não “{valor}”.";
    case Texto::VelocidadeInvalida:
        return "A velocidade deve ser um número inteiro de {minimo} a {maximo} quadros por segundo, não “{valor}”.";
    case Texto::LacunasInvalidas:
        return "A parte das casas em branco deve ser um número inteiro de {minimo} a {maximo} (por cento), não "
               "“{valor}”.";
    case Texto::PassoInvalido:
        return "O passo deve ser um número inteiro de 0 a {total} para a ordem {ordem}, não “{valor}”.";
    // The student's turn: the quiz and the checking of a square.
    default: return CatalogoDoEstudante(texto);
    case Texto::Quantidade: break;
    }
    return "?";
}
