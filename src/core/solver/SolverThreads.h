#pragma once

// The cores this process may run on: those of its affinity mask where the
// system tells it (a program started under taskset, or in a container held
// to some of the host's cores, gets fewer than the machine has), else the
// machine's count. At least one.
int UsableCores();
