/*
 * Hands the command line to RunQuillon and returns its result.
 */
#include "app.h"

int main(int argc, char** argv) { return quillon::RunQuillon(argc, argv); }
