#ifndef PROMPTWATCHER_H
#define PROMPTWATCHER_H

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>

// Answers every prompt that opens while it lives: records title and message,
// then closes the prompt as the operator's OK would.
class PromptWatcher
{
public:
    PromptWatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *title = dialog->findChild<QLabel *>("label_title"))
                titles << title->text();
            if (auto *text = dialog->findChild<QLabel *>("text_lb"))
                messages << text->text();
            dialog->close();
        });
        timer.start();
    }
    QStringList titles;
    QStringList messages;

private:
    QTimer timer;
};

#endif // PROMPTWATCHER_H
