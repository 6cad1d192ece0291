#ifndef KEYPANEL_H
#define KEYPANEL_H

#include "virtualkey.h"

#include <QAbstractButton>
#include <QHash>
#include <QWidget>

// Ties each control named in a key table to the slot that sends its key,
// and tells which key a sender stands for.
class KeyPanel
{
public:
    // Connects the clicked signal of each control of the table, found by name
    // under form, to the receiver's slot.
    template <typename Table, typename Receiver, typename Slot>
    void connectKeys(QWidget *form, const Table &table, Receiver *receiver, Slot slot);

    // The key of the control that sent, or null for any other sender.
    const VirtualKey *keyOf(const QObject *sender) const { return keys.value(sender, nullptr); }

private:
    QHash<const QObject *, const VirtualKey *> keys;
};

template <typename Table, typename Receiver, typename Slot>
void KeyPanel::connectKeys(QWidget *form, const Table &table, Receiver *receiver, Slot slot)
{
    for (const VirtualKey &key : table) {
        auto *button = form->findChild<QAbstractButton *>(QString::fromLatin1(key.control));
        Q_ASSERT(button);
        if (!button)
            continue;
        keys.insert(button, &key);
        QObject::connect(button, &QAbstractButton::clicked, receiver, slot);
    }
}

#endif // KEYPANEL_H
