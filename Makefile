# The two commands of the README. Each installs what it needs, configures, builds, then runs.
.PHONY: run test bench

run:
	@scripts/run.sh

test:
	@scripts/test.sh

bench:
	@scripts/bench.sh
