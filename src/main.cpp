// The program: the dialogue on the standard streams, as this system has them.
#include "dialogue.h"
#include "platform.h"

int main() { return quadratic::run_on_standard_streams(quadratic::run_dialogue); }
