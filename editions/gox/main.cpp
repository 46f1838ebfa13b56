// The program yGOX.
#include "GOXEdition.h"
#include "ProgramMain.h"

int main(int argc, char** argv) {
    return ykew::ProgramMain(ykew::GOXEdition(), argc, argv);
}
