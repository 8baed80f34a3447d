#!/usr/bin/perl
# Tells whether a web server runs the album's scripts: it answers with the version of Perl that ran it.
use strict;
use warnings;

print "Content-Type: text/plain\n\n", "Perl $]\n";
