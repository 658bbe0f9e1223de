#pragma once

#include <QString>
#include <exception>
#include <string>

// The one kind of failure the program raises: an error with a message for the
// user. It ends the handler it is raised in; the application's guard shows it.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}

    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};
