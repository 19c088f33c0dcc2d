#pragma once

class QCoreApplication;

// Qt's own texts (an edit's context menu, the buttons of message boxes) in German, like the
// rest of the program, whatever the desktop's language. Without Qt's German translation
// installed they stay English.
void LoadGermanQtTexts(QCoreApplication& application);
