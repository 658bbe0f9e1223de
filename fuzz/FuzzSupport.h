#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

// Starts the GUI toolkit offscreen once, for targets that draw or decode.
void StartToolkit();

// A file in memory-backed storage that each input is written to.
class TScratchFile {
public:
    explicit TScratchFile(const QString& name);
    ~TScratchFile();
    void Write(const std::uint8_t* data, std::size_t size);
    void Write(const QByteArray& data);
    const QString& Path() const { return FPath; }

private:
    QString FPath;
};

// Reads the input a piece at a time; past its end every read gives 0.
class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    bool AtEnd() const { return FPosition >= FSize; }
    std::uint8_t Byte() { return AtEnd() ? 0 : FData[FPosition++]; }
    // At most n bytes.
    QByteArray Bytes(std::size_t n);
    QByteArray Rest();

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPosition = 0;
};

// What a file holds; empty when it cannot be read.
QByteArray Contents(const QString& path);

// A small picture with a different colour in every pixel.
QImage SmallPicture(int width, int height);

// Stops the run with a message: libFuzzer reports it as a crash with the input.
[[noreturn]] void Fail(const char* what);
