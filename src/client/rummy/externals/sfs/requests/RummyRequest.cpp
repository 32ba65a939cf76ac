#include "client/rummy/externals/sfs/requests/RummyRequest.h"

namespace kardelo {

// Show and drop use their name as the command too. Other requests give an empty string unless they
// override this.
QString RummyRequest::ExtensionRequestString() const
{
    const bool isPlainCommand = _name == REQUEST_SHOW || _name == REQUEST_DROP;
    return isPlainCommand ? _name : QString();
}

RummyRequest::Field::Field(const char* label, const QString& value) : text(QString(label) + ": " + value) {}

// The explicit QString matters: a bare literal would convert to bool and select this constructor
// again.
RummyRequest::Field::Field(const char* label, bool value) : Field(label, QString(value ? "true" : "false")) {}

RummyRequest::Field::Field(const char* label, qint64 value) : Field(label, QString::number(value)) {}

// A request named "x" with the field RoomID of 7 reads "x, RoomID: 7".
QString RummyRequest::describe(std::initializer_list<Field> fields) const
{
    QString text = _name;
    for (const Field& field : fields)
        text += ", " + field.text;
    return text;
}

} // namespace kardelo
