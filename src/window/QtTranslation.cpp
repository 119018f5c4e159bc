/*
 * Loads Qt's Brazilian Portuguese catalogue from Qt's translations folder and installs it on the
 * application.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslation(QCoreApplication& aplicacao)
{
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducao)) {
        // Not loaded or not installed: the translator is freed here rather than left as a child of
        // the application.
        delete traducao;
        return false;
    }
    return true;
}
