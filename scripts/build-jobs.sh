# Sourced by the build scripts: how many compile jobs this machine can carry.
# A single compile of the heaviest sources takes about 2 GB, so the count is
# bounded by the available memory as well as by the processors.

# Prints min(processors, available memory / 2 GB), at least 1. BRIXEL_JOBS,
# when set to a positive number, is taken as it is.
build_jobs() {
    if [[ "${BRIXEL_JOBS:-}" =~ ^[1-9][0-9]*$ ]]; then
        echo "$BRIXEL_JOBS"
        return
    fi
    local cpus mem_kb jobs
    cpus=$(nproc)
    mem_kb=$(awk '$1 == "MemAvailable:" { print $2 }' /proc/meminfo 2>/dev/null || true)
    if [[ "$mem_kb" =~ ^[0-9]+$ ]]; then
        jobs=$((mem_kb / (2 * 1024 * 1024)))
        ((jobs < cpus)) || jobs=$cpus
    else
        jobs=$cpus
    fi
    ((jobs >= 1)) || jobs=1
    echo "$jobs"
}

# Prints how many links may run at once: a sanitized test program's link takes about
# 6 GB, so min(3, available memory / 8 GB), at least 1. BRIXEL_LINK_JOBS, when set to a
# positive number, is taken as it is.
link_jobs() {
    if [[ "${BRIXEL_LINK_JOBS:-}" =~ ^[1-9][0-9]*$ ]]; then
        echo "$BRIXEL_LINK_JOBS"
        return
    fi
    local mem_kb jobs
    mem_kb=$(awk '$1 == "MemAvailable:" { print $2 }' /proc/meminfo 2>/dev/null || true)
    if [[ "$mem_kb" =~ ^[0-9]+$ ]]; then
        jobs=$((mem_kb / (8 * 1024 * 1024)))
        ((jobs < 3)) || jobs=3
    else
        jobs=1
    fi
    ((jobs >= 1)) || jobs=1
    echo "$jobs"
}
