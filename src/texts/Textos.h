#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text the user sees, by name. A language is a catalogue file giving each its words
// (TextosPt.cpp is the only one); the code picks whole sentences and fills their named parts,
// written "{nome}", with Preenche, so that a translation never has to match glued pieces.
enum class Texto {
    // The explanation under "Explicar", one whole sentence per rule and case.
    ComecoImpar,
    ComecoDuplamentePar,
    ComecoLux,
    ImparInicio,
    ImparAcimaDireita,
    ImparAtravessaTopo,
    ImparAtravessaDireita,
    ImparCantoDesce,
    ImparOcupadaDesce,
    Natural,
    Troca,
    LuxPrimeiroBloco,
    LuxBlocoAcimaDireita,
    LuxBlocoAtravessaTopo,
    LuxBlocoAtravessaDireita,
    LuxBlocoOcupadaDesce,
    LuxNoBloco,
    CasaDeCimaAEsquerda,
    CasaDeCimaADireita,
    CasaDeBaixoAEsquerda,
    CasaDeBaixoADireita,
    PrimeiraDaOrdem,
    SegundaDaOrdem,
    TerceiraDaOrdem,
    QuartaDaOrdem,
    Pronto,
    FraseEPronto,
    // The window and the board.
    TituloDaJanela,
    NomeDoPrograma,
    NomeDoQuadro,
    Titulo,
    Creditos,
    LegendaDaSoma,
    SomaMagica,
    PassoDeTotal,
    Reproduzir,
    Pausar,
    OrdemErrada,
    // The controls' captions and tips.
    Proxima,
    VerEtapas,
    Iniciar,
    Fechar,
    OrdemInicial,
    Ordem,
    DeTresATrinta,
    Anterior,
    Inicio,
    Fim,
    Explicar,
    AbreExportar,
    DicaAnterior,
    DicaReproduzir,
    DicaInicio,
    DicaFim,
    DicaVelocidade,
    DicaPasso,
    DicaExplicar,
    DicaExportar,
    DicaQuadro,
    DicaProxima,
    DicaIniciar,
    UmPassoPorSegundo,
    PassosPorSegundo,
    // The export dialog and its messages.
    Exportar,
    FiltrosDeArquivo,
    Escolher,
    FolhaDeExercicios,
    UmQuadroPorPasso,
    UmQuadroPorFase,
    QuadrosPorSegundo,
    RotuloArquivo,
    RotuloTamanho,
    RotuloPdf,
    RotuloLacunas,
    RotuloGif,
    RotuloVelocidade,
    Cancelar,
    ExportarPara,
    NomeDoArquivo,
    ExtensaoDesconhecida,
    JaExiste,
    NaPasta,
    Substituir,
    ExportandoAConstrucao,
    // The exported files.
    QuadradoDeOrdem,
    QuadradoDeOrdemNoPasso,
    PedidoDaFolha,
    NomeEData,
    // Why an export failed.
    ExtensaoNaoConhecida,
    PastaNaoExiste,
    NaoEPasta,
    NaoEArquivoComum,
    NomeLongoDemais,
    NaoFoiPossivelEscrever,
    NaoFoiPossivelGravar,
    ExportacaoCancelada,
    DiscoNaoAceitou,
    DiscoCheio,
    CotaAcabou,
    ArquivoGrandeDemais,
    NomeDoArquivoLongo,
    SemPermissao,
    SoLeitura,
    ErroDeEscrita,
    ErroDoGif,
    // The command line: its help and its messages.
    Ajuda,
    AjudaOrder,
    AjudaStep,
    AjudaExplain,
    AjudaSize,
    AjudaBlanks,
    AjudaPerPhase,
    AjudaSpeed,
    AjudaExport,
    AjudaHelp,
    AjudaVersion,
    ValorArquivo,
    ValorPorcentagem,
    ValorQuadros,
    Queixa,
    UseAjuda,
    SemTela,
    ProgressoDoGif,
    FaltaValor,
    OpcaoDesconhecida,
    OpcaoRepetida,
    ArgumentoAMais,
    FaltaOrdemOuArquivo,
    OpcaoNaoSeAplica,
    OpcaoNaoSeAplicaAFolha,
    ParaStep,
    ParaExplain,
    ParaSize,
    OrdemInvalida,
    TamanhoInvalido,
    VelocidadeInvalida,
    LacunasInvalidas,
    PassoInvalido,
    // Adivinhar
    AdivinharPergunta,
    AdivinharPerguntaNoBloco,
    AdivinharCerto,
    AdivinharErrado,
    AdivinharRevelado,
    AdivinharPlacar,
    Quantidade  // not a text: how many there are
};

// The text in the program's language, UTF-8, never empty.
const char* Catalogo(Texto texto);

// One named part of a template and what it becomes.
struct Parte {
    std::string_view nome;
    std::string valor;
};

// The template with every "{nome}" of the parts given replaced by its value, in one pass: a
// value is never read again for names. A name not given stays as written, so a part left out
// shows.
std::string Preenche(std::string_view modelo, const std::vector<Parte>& partes);
inline std::string Preenche(Texto modelo, const std::vector<Parte>& partes)
{
    return Preenche(Catalogo(modelo), partes);
}

// A text of several lines, such as the credits, one line to an entry, for printing one under
// another.
std::vector<std::string> Linhas(std::string_view texto);
