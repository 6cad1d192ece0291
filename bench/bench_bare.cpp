// The baseline of the start-up bench: a bare Qt Widgets window of the console's
// kind (a 2 x 2 table, 128 buttons and a text log), built as a program of its
// own that links Qt Widgets only, so that none of the console's libraries is
// counted in it.

#include "showandclose.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QGridLayout(&window);
    for (int i = 0; i < 128; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1)), i / 16, i % 16);
    layout->addWidget(new QTableWidget(2, 2), 8, 0, 1, 16);
    layout->addWidget(new QTextEdit, 9, 0, 1, 16);
    return showAndClose(window);
}
