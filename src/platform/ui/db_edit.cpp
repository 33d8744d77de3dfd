#include "platform/ui/db_edit.h"

#include <QFocusEvent>

#include "platform/ui/guard.h"

namespace darvo::ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, guard([this](const QString& text) { store(text, false); }));
}

void DBEdit::setDataSource(db::Query* dataset, std::string field) {
    dataset_ = dataset;
    field_ = std::move(field);
    load();
}

void DBEdit::load() {
    db::Field* f = dataset_ && dataset_->active() ? dataset_->findField(field_) : nullptr;
    setText(f ? QString::fromStdString(f->displayText()) : QString());
}

void DBEdit::store(const QString& text, bool strict) {
    if (!dataset_ || !dataset_->active() || isReadOnly()) return;
    db::Field& f = dataset_->fieldByName(field_);
    if (dataset_->state() == db::DatasetState::Browse) dataset_->edit();
    std::string value = text.trimmed().toStdString();
    if (value.empty() && f.dataType() != db::FieldType::String && f.dataType() != db::FieldType::Memo) {
        f.clear();
        return;
    }
    const db::FieldType type = f.dataType();
    if (type == db::FieldType::Money || type == db::FieldType::Float || type == db::FieldType::Integer) {
        // Numbers are typed as shown: "1.234,56".
        std::string plain;
        for (char c : value)
            if (c != '.') plain += c == ',' ? '.' : c;
        value = plain;
    }
    try {
        f.asString(value);
    } catch (...) {
        // Half-typed numbers and dates are checked when the user leaves the field.
        if (strict || type == db::FieldType::String || type == db::FieldType::Memo) throw;
    }
}

void DBEdit::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor DBEdit::color() const { return palette().color(QPalette::Base); }

// Enter and exit handlers answer to moves between the form's controls, not to the window losing or regaining
// the focus (a message box, the form closing).
static bool betweenControls(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (OnEnter && betweenControls(event)) runGuarded([&] { OnEnter(); });
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isModified()) {
        // What was typed must be a value of the field's type; otherwise the field shows its value again.
        runGuarded([&] {
            try {
                store(text(), true);
            } catch (...) {
                load();
                throw;
            }
        });
        setModified(false);
    }
    if (OnExit && betweenControls(event)) runGuarded([&] { OnExit(); });
}

}  // namespace darvo::ui
