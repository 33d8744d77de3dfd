#pragma once
// A one-line edit bound to a field of a dataset: it shows the field's value through the field's display format,
// and typing puts the dataset into edit state and assigns the field. Enter and exit handlers run guarded, as every
// handler of the library's forms.
#include <functional>
#include <string>

#include <QColor>
#include <QLineEdit>

#include "platform/db/query.h"

namespace darvo::ui {

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    void setDataSource(db::Query* dataset, std::string field);
    db::Query* dataset() const { return dataset_; }
    const std::string& dataField() const { return field_; }
    // Shows the field's current value (after the dataset moved, or a handler changed the field).
    void load();

    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // The background colour (a read-only edit is often shown in the button face colour).
    void setColor(const QColor& color);
    QColor color() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void store(const QString& text, bool strict);

    db::Query* dataset_ = nullptr;
    std::string field_;
};

}  // namespace darvo::ui
