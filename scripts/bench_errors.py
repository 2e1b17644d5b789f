"""Reads one Google Benchmark JSON report: prints each benchmark that reported an error, or
that nothing ran; exits 1 then."""
import json
import sys

try:
    with open(sys.argv[1], encoding="utf-8") as f:
        runs = json.load(f).get("benchmarks", [])
except (OSError, ValueError) as e:
    print(f"no report ({e})")
    sys.exit(1)
bad = [f"{r['name']}: {r.get('error_message', '')}" for r in runs if r.get("error_occurred")]
if not runs:
    bad.append("nothing ran")
print("\n".join(bad))
sys.exit(1 if bad else 0)
