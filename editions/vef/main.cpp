// The program yVEF.
#include "ProgramMain.h"
#include "VEFEdition.h"

int main(int argc, char** argv) {
    return ykew::ProgramMain(ykew::VEFEdition(), argc, argv);
}
