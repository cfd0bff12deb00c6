# The user's interface to the project. Everything goes through scripts/bootstrap,
# so a fresh machine needs nothing but these commands.
.PHONY: play test bench levels golden clean

ARGS ?=

play:
	@scripts/bootstrap release
	@cmake --build build/release --target orvik
	@build/release/app/orvik $(ARGS)

test:
	@scripts/bootstrap test
	@cmake --build build/test
	@ctest --test-dir build/test --output-on-failure -j $$(nproc)

bench:
	@scripts/bootstrap release
	@cmake --build build/release --target orvik_bench orvik orvik-bare-window orvik-levels
	@cd build/release && bench/orvik_bench
	@scripts/window-bench $(if $(BEFORE),--before $(BEFORE))

levels:
	@scripts/levels-report

golden:
	@scripts/golden-transcripts

clean:
	rm -rf build
