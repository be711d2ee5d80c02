#!/usr/bin/perl
# Sequential GETs of sysName.0 against one or more agents, interleaved in
# rounds so that both see the same machine load; prints the median rate of
# each target, the GETs per second of the agent's own CPU time (read from
# /proc, so the client's share of the machine does not count), and the
# simulator / snmpd ratios.
#   get_rate.pl SECONDS ROUNDS NAME=HOST:PORT@PID ...
use strict;
use warnings;
use SNMP;
use Time::HiRes qw(time);

my ($seconds, $rounds, @targets) = @ARGV;
die "usage: get_rate.pl SECONDS ROUNDS NAME=HOST:PORT\@PID ...\n" unless $rounds && @targets;
my %peer;
my %pid;
for my $t (@targets) {
    my ($name, $spec) = split /=/, $t, 2;
    my ($peer, $pid) = split /\@/, $spec, 2;
    $peer{$name} = $peer;
    $pid{$name} = $pid;
}
my @names = map { (split /=/, $_, 2)[0] } @targets;

# CPU seconds (user + system) a process has used so far.
sub cpu {
    my ($pid) = @_;
    open(my $fh, '<', "/proc/$pid/stat") or die "no process $pid\n";
    my $line = <$fh>;
    close $fh;
    $line =~ s/^.*\) //;
    my @f = split ' ', $line;
    return ($f[11] + $f[12]) / 100.0;    # utime, stime in clock ticks
}

my %modes = (
    'v2c' => { Version => '2c', Community => 'rdcomm' },
    'v3 authPriv SHA+DES' => { Version => '3', SecName => 'SHA_DES_User', SecLevel => 'authPriv',
                                AuthProto => 'SHA', AuthPass => 'shapassword',
                                PrivProto => 'DES', PrivPass => 'despassword' },
);
my @modeNames = sort keys %modes;
my $oid = '.1.3.6.1.2.1.1.5.0';

sub session {
    my ($peer, $mode) = @_;
    my $s = SNMP::Session->new(DestHost => $peer, UseNumeric => 1, Timeout => 1_000_000, Retries => 1,
                               %{ $modes{$mode} });
    die "cannot open a session to $peer ($mode)\n" unless $s;
    # Warm-up (and SNMPv3 discovery).
    for (1 .. 50) {
        defined $s->get($oid) or die "$peer ($mode): $s->{ErrorStr}\n";
    }
    return $s;
}

# Returns the count of GETs and the wall and agent CPU seconds they took.
sub measure {
    my ($s, $pid) = @_;
    my ($n, $t0, $c0) = (0, time, cpu($pid));
    my $end = $t0 + $seconds;
    while (time < $end) {
        defined $s->get($oid) or die "GET failed: $s->{ErrorStr}\n";
        ++$n;
    }
    return ($n, time - $t0, cpu($pid) - $c0);
}

my %sessions;
my %rates;
my %count;
my %cpu;
for my $name (@names) {
    $sessions{$name}{$_} = session($peer{$name}, $_) for @modeNames;
}
for my $round (1 .. $rounds) {
    for my $mode (@modeNames) {
        for my $name (@names) {
            my ($n, $wall, $cpu) = measure($sessions{$name}{$mode}, $pid{$name});
            push @{ $rates{$name}{$mode} }, $n / $wall;
            $count{$name}{$mode} += $n;
            $cpu{$name}{$mode} += $cpu;
        }
    }
}

sub median { my @v = sort { $a <=> $b } @_; return $v[int(@v / 2)]; }

printf "%-22s %-10s %10s %22s\n", 'mode', 'agent', 'GET/s', 'GET per agent CPU s';
my (%median, %perCpu);
for my $mode (@modeNames) {
    for my $name (@names) {
        $median{$name}{$mode} = median(@{ $rates{$name}{$mode} });
        $perCpu{$name}{$mode} = $cpu{$name}{$mode} > 0 ? $count{$name}{$mode} / $cpu{$name}{$mode} : 0;
        printf "%-22s %-10s %10.0f %22.0f\n", $mode, $name, $median{$name}{$mode}, $perCpu{$name}{$mode};
    }
}
if (exists $median{simulator} && exists $median{snmpd}) {
    for my $mode (@modeNames) {
        printf "ratio simulator/snmpd, %-20s GET/s %.2f, per agent CPU second %.2f\n", "$mode:",
            $median{simulator}{$mode} / $median{snmpd}{$mode},
            $perCpu{snmpd}{$mode} > 0 ? $perCpu{simulator}{$mode} / $perCpu{snmpd}{$mode} : 0;
    }
}
