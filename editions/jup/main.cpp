// The program yJUP.
#include "JUPEdition.h"
#include "ProgramMain.h"

int main(int argc, char** argv) {
    return ykew::ProgramMain(ykew::JUPEdition(), argc, argv);
}
