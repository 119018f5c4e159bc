#pragma once

class QCoreApplication;

// Qt's own texts in Brazilian Portuguese, as the program's are: the file chooser, the buttons
// and questions Qt words itself. Installed before any dialog opens; false when Qt's catalogue
// is not installed, and its texts stay in English.
bool InstallQtTranslation(QCoreApplication& aplicacao);
