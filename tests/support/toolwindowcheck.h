#ifndef TOOLWINDOWCHECK_H
#define TOOLWINDOWCHECK_H

#include "contexttranslator.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// Makes one tool window, as the main window does at start-up: no parent.
using WindowFactory = std::function<QWidget *()>;
Q_DECLARE_METATYPE(WindowFactory)

// The columns of a table of tool windows for checkToolWindow.
inline void addToolWindowColumns()
{
    QTest::addColumn<WindowFactory>("make");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("titleLabel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("retranslates");
}

// What every tool window shares: frameless and draggable, closing it hides it
// without quitting, hidden until the main window shows it, and its title,
// which follows a language switch under the form's context (or, for a window
// whose texts are never translated, stays as the form wrote it).
inline void checkToolWindow()
{
    QFETCH(WindowFactory, make);
    QFETCH(QSize, size);
    QFETCH(QString, titleLabel);
    QFETCH(QString, title);
    QFETCH(QString, context);
    QFETCH(bool, retranslates);

    std::unique_ptr<QWidget> window(make());
    QVERIFY(window->isWindow());
    QCOMPARE(int(window->windowFlags() & ~Qt::WindowType_Mask), int(Qt::FramelessWindowHint));
    QCOMPARE(window->property("CanMove"), QVariant(true));
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(window->isHidden());
    QCOMPARE(window->size(), size);

    auto *label = window->findChild<QLabel *>(titleLabel);
    QVERIFY(label);
    QCOMPARE(label->text(), title);
    {
        ContextTranslator translator(context);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString translated = retranslates ? QStringLiteral("<%1>").arg(title) : title;
        QCoreApplication::sendPostedEvents();
        QCOMPARE(label->text(), translated);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(label->text(), title);
    }

    auto *closeButton = window->findChild<QAbstractButton *>(QStringLiteral("close_pbtn"));
    QVERIFY(closeButton);
    QVERIFY(!closeButton->icon().isNull());
    QVERIFY(closeButton->text().isEmpty());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(closeButton, Qt::LeftButton);
    QVERIFY(window->isHidden());
}

#endif // TOOLWINDOWCHECK_H
