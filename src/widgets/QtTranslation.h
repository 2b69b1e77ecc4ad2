#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (the file dialog's buttons, views and column headers, the context menus of text boxes,
// the buttons of standard dialogs) in Chinese: loads Qt's zh_CN translation from the Qt installation and
// installs it in the application, which owns it. Null when the translation is not installed; Qt's texts
// then stay English.
QTranslator* installQtChineseTranslation(QCoreApplication& app);
