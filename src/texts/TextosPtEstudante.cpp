// The Portuguese catalogue, continued: the student's turn and the page in the browser. "{nome}" is a
// part the program fills in; a translation keeps every part's name and may move it anywhere.
#include "TextosPtEstudante.h"

const char* CatalogoDoEstudante(Texto texto)
{
    switch (texto) {
    // Adivinhar
    case Texto::Adivinhar: return "Adivinhar";
    case Texto::DicaAdivinhar:
        return "Você diz onde vai cada número: clique na casa, ou leve o cursor com as setas (ou Page Up e Page "
               "Down) e tecle Enter";
    // The button that opens the checker of a square typed or read from a file.
    case Texto::AbreConferir: return "Conferir…";
    // The projector's mode: the window on the whole screen, the board and its sentence large.
    case Texto::Apresentar: return "Apresentar";
    case Texto::SairDaApresentacao: return "Voltar (Esc)";
    case Texto::DicaApresentar: return "Tela cheia para o projetor: o quadro e a frase em letras grandes (F11; Esc volta)";
    // The same button while a square is typed in: it checks it.
    case Texto::Conferir: return "Conferir";
    case Texto::DicaConferir: return "Digitar ou abrir um quadrado e conferir se é mágico, e por quê";
    case Texto::PerguntaConferir: return "Que quadrado de ordem {ordem} você quer conferir?";
    case Texto::BotaoQuadroVazio: return "Quadro vazio";
    // The worksheet of the square shown, with the share of blanks the export dialog has.
    case Texto::BotaoFicha: return "Folha de exercícios";
    case Texto::BotaoAbrirQuadro: return "Abrir arquivo…";
    case Texto::TituloAbrirQuadro: return "Abrir um quadrado";
    case Texto::FiltroQuadros: return "Quadrados em texto (*.txt);;Todos os arquivos (*)";
    case Texto::QuadroGrandeDemais: return "o arquivo passa de 1 MB, e um quadrado de ordem 30 em texto cabe em poucos KB";
    // The quiz asks for the cell of the next number; {frase} is the sentence of "Explicar" for
    // that step, {linha} and {coluna} a cell, from 1.
    case Texto::AdivinharPergunta: return "Onde vai o {numero}?";
    // LUX: the block the number goes into is shown; {letra} is its letter L, U or X.
    case Texto::AdivinharPerguntaNoBloco: return "Onde vai o {numero} no bloco {letra} destacado?";
    case Texto::AdivinharCerto: return "Certo! {frase}";
    case Texto::AdivinharErrado:
        return "O {numero} não vai na linha {linha}, coluna {coluna}. Dica: {frase} Tente de novo.";
    case Texto::AdivinharRevelado:
        return "Também não: o {numero} vai na linha {linha}, coluna {coluna}. {frase}";
    case Texto::AdivinharPlacar: return "acertos: {acertos} de {respondidos}";
    // "Próxima" during the quiz: the number is shown and placed, and not counted as found.
    case Texto::AdivinharMostrado: return "O {numero} vai na linha {linha}, coluna {coluna}. {frase}";
    case Texto::AdivinharPronto: return "O quadrado está pronto.";

    // Conferência de um quadrado
    // The verdict, one sentence. {celula} is a NomeDaCelula, {linha} an ALinha, AColuna or
    // diagonal below; {quadrado} is N×N, {soma} the magic sum, {total} what was found.
    case Texto::ConferenciaMagico:
        return "É um quadrado mágico de ordem {ordem}: cada número de 1 a {quadrado} aparece uma vez, e as linhas, "
               "as colunas e as duas diagonais somam {soma}.";
    case Texto::ConferenciaUmaVazia: return "Não é um quadrado mágico: a casa da {celula} está vazia.";
    case Texto::ConferenciaVazias: return "Não é um quadrado mágico: {quantas} casas estão vazias.";
    case Texto::ConferenciaForaDoIntervalo:
        return "Não é um quadrado mágico: o {numero}, na {celula}, está fora de 1 a {quadrado}.";
    case Texto::ConferenciaRepetido:
        return "Não é um quadrado mágico: o {numero} aparece {vezes} vezes, e cada número de 1 a {quadrado} deve "
               "aparecer uma vez.";
    case Texto::ConferenciaNaoSoma: return "Não é um quadrado mágico: {linha} soma {total}, não {soma}.";
    case Texto::ALinha: return "a linha {numero}";
    case Texto::AColuna: return "a coluna {numero}";
    case Texto::ADiagonalPrincipal: return "a diagonal principal";
    case Texto::ADiagonalSecundaria: return "a diagonal secundária";
    // A broken diagonal, going on from the other edge; {numero} is the column it starts at.
    case Texto::AQuebradaDireita:
        return "a diagonal quebrada que desce para a direita a partir da linha 1, coluna {numero}";
    case Texto::AQuebradaEsquerda:
        return "a diagonal quebrada que desce para a esquerda a partir da linha 1, coluna {numero}";
    case Texto::NomeDaCelula: return "linha {linha}, coluna {coluna}";
    case Texto::SeparadorDeCelulas: return "; ";
    // The report under the verdict, a line each; the indented lines under a title.
    case Texto::SomaDaOrdem: return "A soma mágica da ordem {ordem} é {soma}.";
    case Texto::TituloNaoSomam: return "Linhas, colunas e diagonais que não somam {soma}:";
    case Texto::LinhaSoma: return "{linha} soma {total}.";
    case Texto::LinhaIncompleta: return "{linha} não está completa; as casas preenchidas somam {total}.";
    case Texto::TituloFora: return "Números fora de 1 a {quadrado}:";
    case Texto::ForaEm: return "o {numero} na {celula}.";
    case Texto::TituloRepetidos: return "Números repetidos:";
    case Texto::RepetidoEm: return "o {numero} aparece {vezes} vezes: {celulas}.";
    case Texto::Faltam: return "Números que faltam: {numeros}.";
    case Texto::CelulasVazias: return "Casas vazias: {celulas}.";
    case Texto::SemPropriedades:
        return "Sem os números de 1 a {quadrado} uma vez cada, as propriedades do quadrado não se aplicam.";
    case Texto::TituloPropriedades: return "Propriedades:";
    // The short report beside a checked board, whose sums and marks show the rest.
    case Texto::ResumoLinha: return "{linha} ({total})";
    case Texto::ResumoNaoSomam: return "Não somam {soma}: {linhas}.";
    case Texto::ResumoFora: return "Fora de 1 a {quadrado}: {numeros}.";
    case Texto::ResumoRepetido: return "{numero} ({vezes} vezes)";
    case Texto::ResumoRepetidos: return "Repetidos: {numeros}.";
    case Texto::ResumoVazias: return "Casas vazias: {quantas}.";
    // Each property, with why it holds or not. {par} is N×N+1, {bloco} twice that, {meio} N/2.
    case Texto::Magico: return "Mágico: as linhas, as colunas e as duas diagonais somam {soma}.";
    case Texto::NaoMagico: return "Não é mágico: {linha} soma {total}, não {soma}.";
    case Texto::Semimagico: return "Semimágico: todas as linhas e todas as colunas somam {soma}.";
    case Texto::NaoSemimagico: return "Não é semimágico: {linha} soma {total}, não {soma}.";
    case Texto::Associativo: return "Associativo: cada dois números simétricos em relação ao centro somam {par}.";
    case Texto::NaoAssociativo:
        return "Não é associativo: o {a} ({celulaA}) e o {b} ({celulaB}), simétricos em relação ao centro, somam "
               "{total}, não {par}.";
    case Texto::Pandiagonal:
        return "Pandiagonal: além das linhas e das colunas, as {quantas} diagonais, inteiras e quebradas, nos dois "
               "sentidos, somam {soma}.";
    case Texto::NaoPandiagonal: return "Não é pandiagonal: {linha} soma {total}, não {soma}.";
    case Texto::MaisQuePerfeito:
        return "Mais-que-perfeito: é pandiagonal, cada bloco 2×2, também os que dão a volta pelas bordas, soma "
               "{bloco}, e dois números a {meio} casas um do outro numa diagonal somam {par}.";
    case Texto::MaisQuePerfeitoNaoSeAplica:
        return "Mais-que-perfeito: não se aplica à ordem {ordem}, que não é múltipla de 4.";
    case Texto::NaoMaisQuePerfeitoPandiagonal: return "Não é mais-que-perfeito: não é pandiagonal.";
    case Texto::NaoMaisQuePerfeitoBloco:
        return "Não é mais-que-perfeito: o bloco 2×2 com o canto de cima à esquerda na {celula} soma {total}, não "
               "{bloco}.";
    case Texto::NaoMaisQuePerfeitoPar:
        return "Não é mais-que-perfeito: o {a} ({celulaA}) e o {b} ({celulaB}), a {meio} casas um do outro numa "
               "diagonal, somam {total}, não {par}.";
    // Why a text is no square; {linha} is the line of the file at fault, {palavra} what it holds.
    case Texto::LeituraVazia:
        return "Linha 1: o arquivo não traz números; um quadrado tem de 3 a 30 linhas de números.";
    case Texto::LeituraNaoNumero: return "Linha {linha}: “{palavra}” não é um número inteiro nem “.” (casa vazia).";
    case Texto::LeituraGrandeDemais: return "Linha {linha}: “{palavra}” é grande demais para um número do quadrado.";
    case Texto::LeituraOrdemForaDoIntervalo:
        return "Linha {linha}: um quadrado tem de 3 a 30 números por linha, e esta tem {quantos}.";
    case Texto::LeituraLinhaTamanho:
        return "Linha {linha}: a primeira linha tem {ordem} números, e esta tem {quantos}; todas devem ter o mesmo "
               "tanto.";
    case Texto::LeituraLinhaAMais: return "Linha {linha}: linha a mais; o quadrado de ordem {ordem} tem {ordem} linhas.";
    case Texto::LeituraFaltamLinhas:
        return "Linha {linha}: o arquivo acaba com {lidas} linhas de números, e o quadrado de ordem {ordem}, dada "
               "pela primeira linha, tem {ordem}.";
    // The command line's check of a file.
    case Texto::AjudaCheck:
        return "Confere o quadrado em ARQUIVO (.txt, como --export o escreve) e diz se é mágico, e por quê.";
    case Texto::AjudaConferir:
        return "\nCom --check, a saída é 0 para um quadrado mágico, 1 para um quadrado que não é\n"
               "mágico e 2 para um arquivo que não é um quadrado de números ou um comando que\n"
               "não se entende.\n";
    case Texto::CheckSozinho: return "--check confere um quadrado sozinha: não se combina com --{opcao}.";
    case Texto::NaoFoiPossivelLer: return "Não foi possível ler “{arquivo}”: {motivo}.";
    // A text that is no square: {mensagem} is one of the Leitura… sentences above.
    case Texto::NaoEQuadrado: return "{arquivo}: {mensagem}";
    // "Conferir…": the square typed on the board. How to type, under the board while editing.
    case Texto::ConferirComoDigitar:
        return "Digite o quadrado casa por casa: os algarismos vão para a casa marcada, Backspace apaga o último e "
               "Delete esvazia a casa; as setas, Tab ou um clique mudam de casa. Enter ou “Conferir” confere.";
    // After a check that found faults: what the marks on the board and beside it mean. {quadrado}
    // is N×N, {soma} the magic sum.
    case Texto::ConferirMarcas:
        return "Marcas: dois traços sob o número, fora de 1 a {quadrado}; cantos, repetido; pontilhado, casa vazia. "
               "Somas: moldura verde, {soma}; zigue-zague vermelho, outra; cinza, linha incompleta.";
    // The page in the browser: a link to the state shown, for a teacher to send.
    case Texto::CopiarLink: return "Copiar link";
    case Texto::DicaCopiarLink: return "Copia o endereço desta página, que abre este mesmo quadrado neste mesmo passo";
    case Texto::LinkCopiado: return "Link copiado.";
    case Texto::LinkNaBarra: return "Não foi possível copiar: o link é o endereço na barra do navegador.";
    default: break;
    }
    return "?";
}
