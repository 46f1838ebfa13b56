// The program yRUX.
#include "ProgramMain.h"
#include "RUXEdition.h"

int main(int argc, char** argv) {
    return ykew::ProgramMain(ykew::RUXEdition(), argc, argv);
}
