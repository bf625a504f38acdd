# The Open Sans Bold font texts are generated from the installed font at build time.
