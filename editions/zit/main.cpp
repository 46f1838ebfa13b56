// The program yZIT.
#include "ProgramMain.h"
#include "ZITEdition.h"

int main(int argc, char** argv) {
    return ykew::ProgramMain(ykew::ZITEdition(), argc, argv);
}
