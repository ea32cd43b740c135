#include "start/RunProgram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return caretide::runProgram(app);
}
